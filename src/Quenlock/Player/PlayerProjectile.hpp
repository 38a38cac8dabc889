#pragma once
// A shot of the paddle gun (trigger collider, 2D rigid body, tag
// "Projectile"). It damages the first brick or hittable thing it enters with
// force, erases a patch of the picture where it ends, leaves an effect and is
// deactivated (its pool hands it out again).
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "Engine/Core/Color.hpp"
#include "Engine/Pixels/PixelStamp.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {
class Rigidbody2D;
class StampShape;
}  // namespace Engine

namespace Quenlock::Player {

class PlayerProjectile : public Engine::Component {
 public:
  // Designer fields.
  Engine::Ref<Engine::Rigidbody2D> rb;
  int mask = -1;  // layer bits of the pictures to stamp, as the ball's; -1: every layer
  bool stamp = true;
  Engine::PaintMode stampPaint = Engine::PaintMode::Cut;
  std::string stampShape;  // alpha image under assets/
  Engine::Color stampColor = Engine::Color::White();
  glm::vec2 stampSize{1.0f, 1.0f};  // world units

  // The shape of stampShape, shared for the run; null when unset or unreadable.
  const Engine::StampShape* Shape() const { return _shape.get(); }

  void Shoot(glm::vec3 velocity);
  void Die();
  void Perform();

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnTriggerEnter(Engine::Collider2D& other) override;

 private:
  std::shared_ptr<const Engine::StampShape> _shape;
};

}  // namespace Quenlock::Player
