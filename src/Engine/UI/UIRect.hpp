#pragma once
// An axis-aligned rectangle in screen pixels (y up from the bottom-left).
#include <algorithm>
#include <glm/vec2.hpp>

namespace Engine {

struct UIRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // Half-open on the far edges, so touching rectangles never both contain a point.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  UIRect Intersect(const UIRect& o) const {
    UIRect r{{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    if (r.Empty()) r.max = r.min;
    return r;
  }
  bool operator==(const UIRect&) const = default;
};

}  // namespace Engine
