#pragma once
// One contact between two 2D colliders, as the receiving side sees it. Handed
// to Component::OnContact after the world step that found the contact, so the
// bodies' velocities are already the solved ones (a ball sees its bounce).
// The pointers are valid during the callback only; keep a Ref to hold on.
#include <array>
#include <glm/vec2.hpp>

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Contact2D {
  Collider2D* collider = nullptr;        // the receiving side's collider
  Rigidbody2D* rigidbody = nullptr;      // its rigid body, null when it has none
  Collider2D* otherCollider = nullptr;   // the collider that was touched
  Rigidbody2D* otherRigidbody = nullptr;  // its rigid body, null when it has none
  // The object of the other collider's rigid body, or the collider's own object when it has none.
  GameObject* otherObject = nullptr;
  std::array<glm::vec2, 2> points{};  // world contact points; the first pointCount are set
  int pointCount = 0;
  glm::vec2 normal{0.0f};  // unit, from the other collider towards this one
  // This body's velocity minus the other's, just before the impact.
  glm::vec2 relativeVelocity{0.0f};
};

}  // namespace Engine
