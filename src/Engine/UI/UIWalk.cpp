/*
 * Recursion carries the state down: the element built for an object is handed to its children,
 * which combine their own group into it. Clip rectangles come from ScreenBounds, so
 * UILayout::Apply must have run on the canvas first.
 */
#include "Engine/UI/UIWalk.hpp"

#include "Engine/Scene/GameObject.hpp"
#include "Engine/UI/RectMask.hpp"
#include "Engine/UI/UILayout.hpp"

namespace Engine {
namespace {

void Walk(GameObject& object, UIElement above, const std::function<void(const UIElement&)>& visit) {
  if (!object.ActiveSelf()) return;
  UIElement element{object, CanvasGroup::Combine(above.group, object), above.clipped, above.clip};
  visit(element);
  // Read after the visit, so a mask clips its children but not its own object.
  const RectMask* mask = object.GetComponent<RectMask>();
  if (mask && mask->Enabled()) {
    const UIRect bounds = UILayout::ScreenBounds(object);
    element.clip = element.clipped ? element.clip.Intersect(bounds) : bounds;
    element.clipped = true;
  }
  // Index walk: a visitor may add children (they are visited too).
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(*object.Child(i), element, visit);
}

}  // namespace

void WalkCanvas(GameObject& root, const std::function<void(const UIElement&)>& visit) {
  if (!root.ActiveInHierarchy()) return;
  // A nested canvas inherits the group state above it, but starts unclipped.
  UIGroupState above = root.Parent() ? CanvasGroup::StateOf(*root.Parent()) : UIGroupState{};
  Walk(root, UIElement{root, above, false, {}}, visit);
}

}  // namespace Engine
