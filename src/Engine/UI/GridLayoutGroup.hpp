#pragma once
// Lays the active children out in a grid of `columns` columns, row after row
// in sibling order: each child sits centred in a cell of cellSize, cells
// `spacing` apart. The block of cells is aligned inside the padding by
// childAlignment. Children keep their own sizes.
#include "Engine/UI/LayoutGroup.hpp"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  int columns = 3;  // below 1 counts as 1

  void Arrange(glm::vec2 size) override;
  void Describe(Fields& fields) override;
};

}  // namespace Engine
