#pragma once
// A convex polygon of 3 to 8 points (their hull is used), moved by the offset.
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Physics/Collider2D.hpp"

namespace Engine {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<glm::vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  void Describe(Fields& fields) override;

 protected:
  void BuildShape(ShapeSink& sink) const override;
};

}  // namespace Engine
