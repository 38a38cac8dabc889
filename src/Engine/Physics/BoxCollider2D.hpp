#pragma once
// An axis-aligned box (in the object's frame) centred on the offset.
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Physics/Collider2D.hpp"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1.0f, 1.0f};

  void Describe(Fields& fields) override;

 protected:
  void BuildShape(ShapeSink& sink) const override;
};

}  // namespace Engine
