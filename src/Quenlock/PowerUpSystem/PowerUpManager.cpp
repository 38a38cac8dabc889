/*
 * Chooses power-ups and releases them from pools kept per template. Pixel changes pass the delay
 * and two chance draws in OnModifiedPixels, while both SpawnPowerUp calls skip those tests. All
 * routes end in Release, which spawns from the template's pool and notes the time that the delay
 * is measured from.
 */
#include "Quenlock/PowerUpSystem/PowerUpManager.hpp"

#include "Engine/Core/Random.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Data/Template.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/PowerUpSystem/PowerUp.hpp"
#include "Quenlock/PowerUpSystem/PowerUpItem.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::PowerUpSystem::PowerUpManager, "Quenlock.PowerUpSystem.PowerUpManager", 0)

namespace Quenlock::PowerUpSystem {

namespace {
// While few balls are in play, pixel changes release power-ups more often.
constexpr std::size_t FewBalls = 5;
// With the default spawnChance of 0.75 this gives 1.10, more than a draw between 0 and 1 can
// reach, so only the item's own chance is left to decide.
constexpr float FewBallsBonus = 0.35f;
}  // namespace

void PowerUpManager::Describe(Engine::Fields& fields) {
  fields.Field("spawnChance", spawnChance, Engine::Range::Between(0, 1));
  fields.Field("minDelayBetweenPowerUps", minDelayBetweenPowerUps, Engine::Range::AtLeast(0));
  // Repeats are allowed: an item listed twice among four entries is picked half the time.
  fields.Field("powerUps", powerUps, Engine::ListRule{.noNull = true});
}

void PowerUpManager::OnCreate() { Tessel::Core::InstanceSlot<PowerUpManager>::Set(this); }

void PowerUpManager::OnEnable() {
  Engine::DestructibleSprite::OnModifiedPixels().Add(this, &PowerUpManager::OnModifiedPixels);
}

void PowerUpManager::OnDisable() {
  Engine::DestructibleSprite::OnModifiedPixels().Remove(this, &PowerUpManager::OnModifiedPixels);
}

void PowerUpManager::OnStart() { _ballManager.Reset(BallSystem::BallManager::Instance()); }

// Without a ball manager this is 0, which CurrentChance treats as few balls.
std::size_t PowerUpManager::BallsInPlay() const { return _ballManager ? _ballManager->AllBallsInScene().size() : 0; }

float PowerUpManager::CurrentChance() const {
  return BallsInPlay() < FewBalls ? spawnChance + FewBallsBonus : spawnChance;
}

void PowerUpManager::OnModifiedPixels(Engine::DestructibleSprite& sprite, std::span<const int>) {
  if (_picturePowerUpBalls > 0 && BallsInPlay() >= std::size_t(_picturePowerUpBalls)) return;
  // After a release at 10.0 seconds with a delay of 0.25, changes up to and including 10.25
  // release nothing. The starting value of -1000 keeps the first release from waiting.
  if (Engine::Time::TimeSinceStart() <= _lastSpawnedAt + minDelayBetweenPowerUps) return;
  if (Engine::Random::Value() > CurrentChance()) return;
  const PowerUpItem* item = GetRandomPowerUpItem();
  // A second, separate draw, so the chances multiply: with five balls or more the defaults give
  // 0.75 * 0.25, about 0.19 for a change that passes the delay.
  if (!item || Engine::Random::Value() > item->spawnChance) return;
  Release(item, sprite.Transform().Position());
}

PowerUp* PowerUpManager::SpawnPowerUp(const Engine::Component& destructibleBrick) {
  return Release(GetRandomPowerUpItem(), destructibleBrick.Transform().Position());
}

PowerUp* PowerUpManager::SpawnPowerUp(PowerUpType powerUpType, Engine::GameObject& parent) {
  return Release(GetPowerUpByType(powerUpType), parent.Transform().Position());
}

PowerUp* PowerUpManager::Release(const PowerUpItem* item, glm::vec3 position) {
  if (!item) return nullptr;
  Engine::GameObject* made = PoolOf(*item).Spawn(position);
  if (!made) return nullptr;
  // Set only after a successful spawn, so an empty list or a failed spawn does not start the
  // delay.
  _lastSpawnedAt = Engine::Time::TimeSinceStart();
  return made->GetComponent<PowerUp>();
}

// Pools are matched by template, not by item, so two items with the same template share one. The
// reference is to the pool component itself and stays good when _pools grows.
Engine::ObjectPool& PowerUpManager::PoolOf(const PowerUpItem& item) {
  for (auto& [template_, pool] : _pools)
    if (pool && template_ == item.powerUp) return *pool;
  Engine::ObjectPool* pool = GameObject().AddComponent<Engine::ObjectPool>();
  pool->SetPoolTemplate(item.powerUp);
  _pools.emplace_back(item.powerUp, pool);
  return *pool;
}

// Back to its pool, for the next release of its kind.
void PowerUpManager::DespawnPowerUp(PowerUp& powerUp) { Engine::ObjectPool::Despawn(powerUp.GameObject()); }

PowerUpItem* PowerUpManager::GetRandomPowerUpItem() const {
  if (powerUps.empty()) return nullptr;
  return powerUps[Engine::Random::Range(0, static_cast<int>(powerUps.size()))].Get();
}

PowerUpItem* PowerUpManager::GetPowerUpByType(PowerUpType type) const {
  for (const Engine::AssetRef<PowerUpItem>& item : powerUps) {
    if (!item || !item->powerUp) continue;
    // The kind is read from the template itself, so nothing is spawned to find it.
    const PowerUp* powerUp = item->powerUp.Get()->FindComponent<PowerUp>();
    if (powerUp && powerUp->PowerUpTypeType() == type) return item.Get();
  }
  return nullptr;
}

}  // namespace Quenlock::PowerUpSystem
