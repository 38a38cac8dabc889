#pragma once
// A circle around the collider's offset.
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Physics/Collider2D.hpp"

namespace Engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;  // scaled by the larger of the object's x and y scale

  void Describe(Fields& fields) override;

 protected:
  void BuildShape(ShapeSink& sink) const override;
};

}  // namespace Engine
