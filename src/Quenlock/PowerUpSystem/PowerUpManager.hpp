#pragma once
// Releases power-ups: from a dying brick that carries one (always), from a
// scene trigger (its kind), and from any change of a picture's pixels, under
// a chance and a minimum delay that every release starts, up to the level's
// limit of releases from pixel changes. Each kind comes from
// a pool on this object: a power-up caught or shredded goes inactive, and the
// next release of its kind uses it again.
#include <glm/vec3.hpp>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Data/Asset.hpp"
#include "Engine/Data/TemplateRef.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Quenlock/PowerUpSystem/PowerUpType.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

namespace Engine {
class DestructibleSprite;
class GameObject;
class ObjectPool;
}  // namespace Engine

namespace Quenlock::BallSystem {
class BallManager;
}

namespace Quenlock::PowerUpSystem {

class PowerUp;
class PowerUpItem;

class PowerUpManager : public Engine::Component {
 public:
  static PowerUpManager* Instance() { return Tessel::Core::InstanceSlot<PowerUpManager>::Get(); }

  // Designer fields.
  float spawnChance = 0.75f;
  float minDelayBetweenPowerUps = 0.25f;  // seconds of game time
  std::vector<Engine::AssetRef<PowerUpItem>> powerUps;

  // The first listed power-up of that kind, at the position of parent.
  PowerUp* SpawnPowerUp(PowerUpType powerUpType, Engine::GameObject& parent);
  // A random power-up where a dying brick is (taken as a component: the
  // power-ups sit below the bricks that drop them).
  PowerUp* SpawnPowerUp(const Engine::Component& destructibleBrick);
  void DespawnPowerUp(PowerUp& powerUp);
  // The most power-ups pixel changes release from now on, counting those
  // released so far; -1: no limit (the level sets it).
  void SetPicturePowerUpLimit(int limit) { _picturePowerUpLimit = limit; }
  // One item, each equally likely; null when the list is empty.
  PowerUpItem* GetRandomPowerUpItem() const;
  // The first item whose power-up is of that kind, or null.
  PowerUpItem* GetPowerUpByType(PowerUpType type) const;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void OnModifiedPixels(Engine::DestructibleSprite& sprite, std::span<const int> changed);
  float CurrentChance() const;
  PowerUp* Release(const PowerUpItem* item, glm::vec3 position);
  Engine::ObjectPool& PoolOf(const PowerUpItem& item);  // made on first use

  Engine::Ref<BallSystem::BallManager> _ballManager;
  double _lastSpawnedAt = -1000.0;
  int _picturePowerUpLimit = -1;
  int _picturePowerUps = 0;  // released by pixel changes in this scene
  std::vector<std::pair<Engine::TemplateRef, Engine::Ref<Engine::ObjectPool>>> _pools;  // by power-up template
};

}  // namespace Quenlock::PowerUpSystem
