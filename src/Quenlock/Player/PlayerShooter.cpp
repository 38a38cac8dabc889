/*
 * Runs the paddle gun's burst from the frame update. Activate clears the shot count and primes the
 * timer, OnUpdate turns frame time into calls of Shoot, and Deactivate ends the burst once the
 * count reaches numberOfShot. Projectiles come from the pool of the player manager found in
 * OnStart.
 */
#include "Quenlock/Player/PlayerShooter.hpp"

#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/Player/PlayerManager.hpp"
#include "Quenlock/Player/PlayerProjectile.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Player::PlayerShooter, "Quenlock.Player.PlayerShooter", 0)

namespace Quenlock::Player {

namespace {
// Activate sets the timer past a shot, so the first shot leaves at the next frame.
constexpr float ShotDueAtOnce = 100.0f;
}  // namespace

void PlayerShooter::Describe(Engine::Fields& fields) {
  fields.Field("numberOfShot", numberOfShot, Engine::Range::AtLeast(0));
  fields.Field("shootRate", shootRate, Engine::Range::AtLeast(0));
  fields.Field("projectileSpeed", projectileSpeed, Engine::Range::AtLeast(0));
  fields.Field("spawnPoint", spawnPoint);
  fields.Field("shootFeedbacks", shootFeedbacks);
}

void PlayerShooter::SetCanShoot(bool value) {
  _canShoot = value;
  _shootTimer = value ? ShotDueAtOnce : 0.0f;
}

void PlayerShooter::Activate() {
  _numberOfShots = 0;
  SetCanShoot(true);
}

void PlayerShooter::Deactivate() {
  _numberOfShots = 0;
  SetCanShoot(false);
}

void PlayerShooter::OnStart() { _playerManager.Reset(PlayerManager::Instance()); }

void PlayerShooter::OnUpdate() {
  if (!_canShoot) return;
  // The timer counts shots, not seconds: at a shootRate of 2 it gains 1 in half a second, so after
  // the first shot the next ones follow about 0.5 seconds apart.
  _shootTimer += Engine::Time::DeltaTime() * shootRate;
  if (_shootTimer < 1.0f) return;
  // Going back to 0 drops any excess, such as the 100 from SetCanShoot, so a long frame fires one
  // shot and not several.
  _shootTimer = 0.0f;
  Shoot();
  if (_numberOfShots >= numberOfShot) Deactivate();
}

void PlayerShooter::Shoot() {
  Engine::ObjectPool* pool = _playerManager ? _playerManager->ProjectilePool() : nullptr;
  const glm::vec3 muzzle = spawnPoint ? spawnPoint->Transform().Position() : Transform().Position();
  Engine::GameObject* shot = pool ? pool->Spawn(muzzle) : nullptr;
  if (PlayerProjectile* projectile = shot ? shot->GetComponent<PlayerProjectile>() : nullptr) {
    projectile->Shoot({0.0f, projectileSpeed, 0.0f});
    if (shootFeedbacks) shootFeedbacks->Play();
  }
  // Counts the attempt even when no projectile came out, so a burst without a pool still ends.
  ++_numberOfShots;
}

}  // namespace Quenlock::Player
