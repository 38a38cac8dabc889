/*
 * While a collider tagged Ball stays in the trigger, its body is pushed towards the gate with one
 * strength, however near or far it is.
 */
#include "Quenlock/BallSystem/BallGate.hpp"

#include <glm/geometric.hpp>

#include "Engine/Data/Fields.hpp"
#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BallSystem::BallGate, "Quenlock.BallSystem.BallGate", 0)

namespace Quenlock::BallSystem {

void BallGate::Describe(Engine::Fields& fields) { fields.Field("force", force, Engine::Range::AtLeast(0)); }

void BallGate::OnTriggerStay(Engine::Collider2D& other) {
  if (!other.GameObject().CompareTag("Ball")) return;
  Engine::Rigidbody2D* body = other.AttachedRigidbody();
  if (!body) return;
  const glm::vec3 toGate = Transform().Position() - other.Transform().Position();
  const float distance = glm::length(toGate);
  // At the centre there is no direction, and dividing by zero would make the force NaN.
  if (distance <= 0.00001f) return;
  // An offset of (3, 4, 0) has length 5, so a force of 5 pushes with (3, 4).
  const glm::vec3 d = toGate / distance;
  body->AddForce({d.x * force, d.y * force});
}

}  // namespace Quenlock::BallSystem
