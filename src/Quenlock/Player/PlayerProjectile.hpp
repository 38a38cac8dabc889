#pragma once
// A shot of the paddle gun (trigger collider, 2D rigid body, tag
// "Projectile"). It damages the first brick or hittable thing it enters with
// force, erases a patch of the picture where it ends, leaves an effect and is
// deactivated (its pool hands it out again).
//
// Its stamp is the ball's: a BallDestructible on the projectile's object or a
// child, set in the template without the random angle.
#include <glm/vec3.hpp>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {
class Rigidbody2D;
}
namespace Quenlock::BallSystem {
class BallDestructible;
}

namespace Quenlock::Player {

class PlayerProjectile : public Engine::Component {
 public:
  // Designer fields.
  Engine::Ref<Engine::Rigidbody2D> rb;
  Engine::Ref<BallSystem::BallDestructible> projectileDestructible;  // empty: the one on the object or its children

  void Shoot(glm::vec3 velocity);
  void Die();
  void Perform();

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quenlock::Player
