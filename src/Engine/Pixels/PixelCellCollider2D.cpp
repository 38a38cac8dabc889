/*
 * Keeps one cell's boxes and touches its physics body only when the boxes or the on state really
 * change.
 */
#include "Engine/Pixels/PixelCellCollider2D.hpp"

#include <array>

namespace Engine {

bool PixelCellCollider2D::SetBoxes(const std::vector<LocalBox>& boxes, bool on) {
  const bool changed = boxes != _boxes;
  if (changed) _boxes = boxes;
  const bool wanted = on && !_boxes.empty();
  if (Enabled() != wanted) {
    SetEnabled(wanted);  // enabling builds the new boxes
    return true;
  }
  // A disabled cell just stores its boxes; they are built when it is next enabled.
  if (!wanted || !changed) return false;
  Rebuild();
  return true;
}

void PixelCellCollider2D::BuildShape(ShapeSink& sink) const {
  for (const LocalBox& box : _boxes) {
    // Corners run anticlockwise with y up.
    const std::array<glm::vec2, 4> corners{box.min, glm::vec2(box.max.x, box.min.y), box.max,
                                           glm::vec2(box.min.x, box.max.y)};
    sink.Polygon(corners);
  }
}

}  // namespace Engine
