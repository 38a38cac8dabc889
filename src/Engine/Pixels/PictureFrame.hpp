#pragma once
// Where a picture's pixels lie in its object's local units: the picture is
// centred on the object, x right and y up, pixelsPerUnit pixels to a unit.
// Pixel coordinates run x right and y down from the top-left corner; pixel
// (i, j) covers [i, i + 1) x [j, j + 1).
#include <glm/vec2.hpp>

namespace Engine {

struct PictureFrame {
  glm::vec2 size{0.0f};  // in pixels
  float pixelsPerUnit = 100.0f;

  glm::vec2 ToLocal(glm::vec2 pixel) const {
    return glm::vec2(pixel.x - size.x * 0.5f, size.y * 0.5f - pixel.y) / pixelsPerUnit;
  }
  glm::vec2 ToPixel(glm::vec2 local) const {
    return {local.x * pixelsPerUnit + size.x * 0.5f, size.y * 0.5f - local.y * pixelsPerUnit};
  }
  // A local direction (or length along one) in pixels.
  glm::vec2 ToPixelDirection(glm::vec2 local) const { return glm::vec2(local.x, -local.y) * pixelsPerUnit; }
  glm::vec2 LocalSize() const { return size / pixelsPerUnit; }
};

}  // namespace Engine
