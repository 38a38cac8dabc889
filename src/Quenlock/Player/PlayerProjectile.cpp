/*
 * Shoot sets the velocity once and the physics carries the shot on. OnTriggerEnter sorts what it
 * enters by tag, damages it and calls Die, which stamps the picture, spawns the effect and
 * deactivates the object. The inactive state then marks the shot as spent until it is used again.
 */
#include "Quenlock/Player/PlayerProjectile.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/BallDestructible.hpp"
#include "Quenlock/BallSystem/IHittable.hpp"
#include "Quenlock/BricksSystem/BrickBase.hpp"
#include "Quenlock/Player/PlayerManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Player::PlayerProjectile, "Quenlock.Player.PlayerProjectile", 0)

namespace Quenlock::Player {

void PlayerProjectile::Describe(Engine::Fields& fields) {
  fields.Field("rb", rb);
  fields.Field("projectileDestructible", projectileDestructible);
}

void PlayerProjectile::OnCreate() {
  if (!projectileDestructible) projectileDestructible = GameObject().GetComponentInChildren<BallSystem::BallDestructible>(true);
}

void PlayerProjectile::Shoot(glm::vec3 velocity) {
  if (rb) rb->SetVelocity({velocity.x, velocity.y});
}

void PlayerProjectile::OnTriggerEnter(Engine::Collider2D& other) {
  // A shot entering two things in one step ends at the first.
  if (!GameObject().ActiveSelf()) return;
  Engine::GameObject& entered = other.GameObject();
  if (entered.CompareTag("Brick") || entered.CompareTag("Destructible")) {
    // The tag alone ends the shot: an object tagged "Destructible" with no BrickBase on it or its
    // parents takes no damage here, yet Die still follows.
    if (auto* brick = entered.GetComponentInParent<BricksSystem::BrickBase>()) brick->Damage(true);
  } else if (entered.CompareTag("Hittable")) {
    if (auto* hittable = entered.GetComponentInParent<BallSystem::IHittable>()) hittable->Damage(true);
  } else {
    // Other tags let the shot fly on.
    return;
  }
  Die();
}

void PlayerProjectile::Die() {
  // The stamp and the effect come before the deactivation, while the shot is still active at the
  // place where it ended.
  Perform();
  if (PlayerManager* player = PlayerManager::Instance(); player && player->ProjectileDiePool())
    player->ProjectileDiePool()->Spawn(Transform().Position());
  // The test at the top of OnTriggerEnter relies on this to ignore a second entry in the same
  // step.
  GameObject().SetActive(false);
}

void PlayerProjectile::Perform() {
  if (projectileDestructible) projectileDestructible->Perform();
}

}  // namespace Quenlock::Player
