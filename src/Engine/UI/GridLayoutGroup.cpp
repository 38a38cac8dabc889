/*
 * Arrange sizes the whole block of cells, aligns it inside the padding, then takes the children by
 * index and centres each in its cell, measuring from the top-left with y down as PlaceChild
 * expects.
 */
#include "Engine/UI/GridLayoutGroup.hpp"

#include <algorithm>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::GridLayoutGroup, "Engine.GridLayoutGroup", 0)

namespace Engine {

void GridLayoutGroup::Arrange(glm::vec2 size) {
  const std::vector<Engine::GameObject*> children = ArrangedChildren();
  if (children.empty()) return;
  const int count = static_cast<int>(children.size());
  // Capped at the child count, so a single short row is aligned by the width it really fills.
  const int cols = std::min(std::max(columns, 1), count);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (count + cols - 1) / cols;
  const glm::vec2 block{cellSize.x * static_cast<float>(cols) + spacing.x * static_cast<float>(cols - 1),
                        cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1)};
  const glm::vec2 inner{size.x - paddingLeft - paddingRight, size.y - paddingTop - paddingBottom};
  const glm::vec2 align = AlignmentFraction(childAlignment);
  const glm::vec2 origin{paddingLeft + (inner.x - block.x) * align.x,
                         paddingTop + (inner.y - block.y) * (1.0f - align.y)};
  for (int i = 0; i < count; ++i) {
    const glm::vec2 cell{origin.x + static_cast<float>(i % cols) * (cellSize.x + spacing.x),
                         origin.y + static_cast<float>(i / cols) * (cellSize.y + spacing.y)};
    const glm::vec2 childSize = children[i]->Rect()->sizeDelta;
    // A child larger than its cell gets a negative offset and overhangs evenly on both sides.
    PlaceChild(*children[i], cell + (cellSize - childSize) * 0.5f);
  }
}

void GridLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Field("cellSize", cellSize);
  fields.Field("spacing", spacing);
  fields.Field("columns", columns);
}

}  // namespace Engine
