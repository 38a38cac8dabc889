#pragma once
// A line through the points, moved by the offset; it collides on both sides and has no inside.
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Physics/Collider2D.hpp"

namespace Engine {

class EdgeCollider2D : public Collider2D {
 public:
  std::vector<glm::vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};

  void Describe(Fields& fields) override;

 protected:
  void BuildShape(ShapeSink& sink) const override;
};

}  // namespace Engine
