#pragma once
// A 3D box around center, turned and scaled with its object.
#include "Engine/Physics/Collider.hpp"

namespace Engine {

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};

  void Describe(Fields& fields) override;
  bool OverlapsSphere(glm::vec3 centre, float radius) const override;
};

}  // namespace Engine
