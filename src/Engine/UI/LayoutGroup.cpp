/*
 * Gathers the children a group arranges and turns top-left positions into anchored ones;
 * PlaceChild needs a child with a rectangle, which ArrangedChildren ensures.
 */
#include "Engine/UI/LayoutGroup.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {

void LayoutGroup::Describe(Fields& fields) {
  fields.Field("paddingLeft", paddingLeft);
  fields.Field("paddingRight", paddingRight);
  fields.Field("paddingTop", paddingTop);
  fields.Field("paddingBottom", paddingBottom);
  fields.Field("childAlignment", childAlignment);
}

std::vector<Engine::GameObject*> LayoutGroup::ArrangedChildren() const {
  std::vector<Engine::GameObject*> children;
  for (const auto& child : GameObject().Children())
    if (child->ActiveSelf() && child->Rect()) children.push_back(child.get());
  return children;
}

void LayoutGroup::PlaceChild(Engine::GameObject& child, glm::vec2 topLeft) {
  RectTransform& rect = *child.Rect();
  rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
  const glm::vec2 size = rect.sizeDelta;
  // With pivot 0.5 and size 100 x 40, topLeft (10, 20) becomes (60, -40), negative because y runs
  // up from the anchor.
  rect.anchoredPosition = {topLeft.x + rect.pivot.x * size.x, -topLeft.y - (1.0f - rect.pivot.y) * size.y};
}

}  // namespace Engine
