/*
 * Arrange sums the children's widths and gaps to align the row as a whole, then steps x along it
 * while aligning each child vertically on its own.
 */
#include "Engine/UI/HorizontalLayoutGroup.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::HorizontalLayoutGroup, "Engine.HorizontalLayoutGroup", 0)

namespace Engine {

void HorizontalLayoutGroup::Arrange(glm::vec2 size) {
  const std::vector<Engine::GameObject*> children = ArrangedChildren();
  if (children.empty()) return;
  // The early return matters here: size() is unsigned, so an empty list would wrap around.
  float rowWidth = spacing * static_cast<float>(children.size() - 1);
  for (Engine::GameObject* child : children) rowWidth += child->Rect()->sizeDelta.x;
  const glm::vec2 inner{size.x - paddingLeft - paddingRight, size.y - paddingTop - paddingBottom};
  const glm::vec2 align = AlignmentFraction(childAlignment);
  // A 200 wide row in 300 of inner width at fraction 0.5 starts 50 past the left padding.
  float x = paddingLeft + (inner.x - rowWidth) * align.x;
  for (Engine::GameObject* child : children) {
    const glm::vec2 childSize = child->Rect()->sizeDelta;
    const float y = paddingTop + (inner.y - childSize.y) * (1.0f - align.y);
    PlaceChild(*child, {x, y});
    x += childSize.x + spacing;
  }
}

void HorizontalLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Field("spacing", spacing);
}

}  // namespace Engine
