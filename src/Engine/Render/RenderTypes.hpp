#pragma once
// Small value types of the drawing API. Screen coordinates are pixels with
// y up from the bottom-left corner of the target.
#include <glm/vec2.hpp>

#include "Engine/Core/Color.hpp"

namespace Engine {

// A rectangle by its lower-left corner and size.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// A rectangle of whole pixels by its lower-left corner and size.
struct RectInt {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const RectInt&) const = default;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// One corner of batched geometry: position in screen pixels, colour, texture
// coordinate in 0..1 (u right, v down from the texture's top-left).
struct Vertex {
  glm::vec2 position{0.0f};
  Color color = Color::White();
  glm::vec2 uv{0.0f};
};

}  // namespace Engine
