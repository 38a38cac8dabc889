#pragma once
// Base of the 3D colliders. There is no 3D simulation: these shapes only
// answer the sphere queries of Physics (a character's ground probe). An
// enabled collider on an active object takes part.
#include <glm/vec3.hpp>

#include "Engine/Scene/Component.hpp"

namespace Engine {

class PhysicsWorld;

class Collider : public Component {
 public:
  glm::vec3 center{0.0f};  // in the object's local units
  bool isTrigger = false;  // not used by the queries; kept for the designer

  void Describe(Fields& fields) override;
  // Whether the shape, placed by its object's transform, meets the world-space sphere.
  virtual bool OverlapsSphere(glm::vec3 centre, float radius) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  PhysicsWorld* _world = nullptr;
};

}  // namespace Engine
