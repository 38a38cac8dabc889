#pragma once
// One cell of a destructible sprite's collider: boxes in the object's local
// units that cover the cell's solid blocks (see PixelCollider). DestructibleSprite adds these to
// its object at run time and keeps their boxes; they are not designer data.
// Each sits on a static body of its own, so rebuilding one cell leaves the
// others untouched.
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Physics/Collider2D.hpp"

namespace Engine {

struct LocalBox {
  glm::vec2 min{0.0f}, max{0.0f};
  bool operator==(const LocalBox&) const = default;
};

class PixelCellCollider2D : public Collider2D {
 public:
  const std::vector<LocalBox>& Boxes() const { return _boxes; }
  // Takes the boxes and builds them when `on`; a cell that is off or has no
  // boxes is disabled and has no body at all. Returns whether the cell's body
  // was made, remade or removed.
  bool SetBoxes(const std::vector<LocalBox>& boxes, bool on);

 protected:
  void BuildShape(ShapeSink& sink) const override;

 private:
  std::vector<LocalBox> _boxes;
};

}  // namespace Engine
