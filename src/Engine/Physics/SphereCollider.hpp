#pragma once
// A 3D sphere around center; its radius grows with the object's largest scale.
#include "Engine/Physics/Collider.hpp"

namespace Engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  void Describe(Fields& fields) override;
  bool OverlapsSphere(glm::vec3 centre, float otherRadius) const override;
};

}  // namespace Engine
