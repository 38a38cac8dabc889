/*
 * Resolves anchored rectangles into sizes and positions, and converts between screen points and
 * local space. Applying a layout sets up the root from the screen size and scale, then walks down
 * and places each child's pivot relative to its parent's. Sizes are not stored: a query works them
 * out again by walking up to the layout root. Screen conversions read the transforms, so they
 * depend on a layout having been applied.
 */
#include "Engine/UI/UILayout.hpp"

#include <cmath>
#include <glm/mat4x4.hpp>

#include "Engine/Scene/GameObject.hpp"
#include "Engine/UI/Canvas.hpp"
#include "Engine/UI/LayoutGroup.hpp"

namespace Engine {
namespace {

// Used for an object without a rectangle of its own: anchored across the whole parent with no
// offset, it takes the parent's size.
const RectTransform kStretch{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

bool IsLayoutRoot(const GameObject& object) {
  return !object.Parent() || object.GetComponent<Canvas>() != nullptr;
}

glm::vec2 SizeIn(const RectTransform& rect, glm::vec2 parentSize) {
  // Anchors 0.25 and 0.75 in a parent 400 wide with a sizeDelta of 20 give 200 + 20 = 220.
  return (rect.anchorMax - rect.anchorMin) * parentSize + rect.sizeDelta;
}

// Where the child's pivot sits, relative to the parent's pivot, in parent units.
glm::vec2 PivotIn(const RectTransform& rect, const RectTransform& parentRect, glm::vec2 parentSize) {
  const glm::vec2 parentMin = -parentRect.pivot * parentSize;
  const glm::vec2 anchorMin = parentMin + rect.anchorMin * parentSize;
  // In a parent 400 wide with its pivot at 0.5, a child with both anchors at 1 and an
  // anchoredPosition of -30 lands at -200 + 400 - 30 = 170.
  return anchorMin + (rect.anchorMax - rect.anchorMin) * parentSize * rect.pivot + rect.anchoredPosition;
}

void PlaceChildren(GameObject& parent, glm::vec2 parentSize) {
  // Groups run first because the loop below reads the children's rectangles, which arranging may
  // change.
  for (LayoutGroup* group : parent.GetComponents<LayoutGroup>())
    if (group->Enabled()) group->Arrange(parentSize);
  const RectTransform& parentRect = UILayout::RectOf(parent);
  for (const auto& child : parent.Children()) {
    const RectTransform& rect = UILayout::RectOf(*child);
    const glm::vec2 pivot = PivotIn(rect, parentRect, parentSize);
    // Layout works in x and y; the child's own depth is kept.
    const float z = child->Transform().LocalPosition().z;
    child->Transform().SetLocalPosition({pivot.x, pivot.y, z});
    PlaceChildren(*child, SizeIn(rect, parentSize));
  }
}

glm::vec2 Project(const glm::mat4& m, glm::vec2 local) {
  const glm::vec4 p = m * glm::vec4(local, 0.0f, 1.0f);
  return {p.x, p.y};
}

}  // namespace

float UILayout::ScaleFactor(glm::vec2 screenSize, glm::vec2 referenceSize, float matchWidthOrHeight) {
  if (screenSize.x <= 0 || screenSize.y <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return 1.0f;
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screenSize.x / referenceSize.x);
  const float logHeight = std::log2(screenSize.y / referenceSize.y);
  // Blending logarithms balances ratios: a width ratio of 2 and a height ratio of 0.5 at match 0.5
  // give 1, where a plain average would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

const RectTransform& UILayout::RectOf(const GameObject& object) {
  const RectTransform* rect = object.Rect();
  return rect ? *rect : kStretch;
}

glm::vec2 UILayout::Size(const GameObject& object) {
  const RectTransform& rect = RectOf(object);
  // A root's anchors are not resolved against a parent, so its sizeDelta is its size; this also
  // ends the recursion.
  if (IsLayoutRoot(object)) return rect.sizeDelta;
  return SizeIn(rect, Size(*object.Parent()));
}

UIRect UILayout::LocalRect(const GameObject& object) {
  const glm::vec2 size = Size(object);
  // The local origin is the pivot: a 200 x 100 object with a centred pivot runs from (-100, -50)
  // to (100, 50).
  const glm::vec2 min = -RectOf(object).pivot * size;
  return {min, min + size};
}

void UILayout::Apply(GameObject& canvasRoot, glm::vec2 screenSize, float scale) {
  RectTransform& rect = canvasRoot.Rect() ? *canvasRoot.Rect() : canvasRoot.AddRect();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = {0.0f, 0.0f};
  // The root is sized in unscaled units: 1920 x 1080 at scale 1.5 becomes 1280 x 720, and the
  // local scale below brings it back to the full screen.
  rect.sizeDelta = screenSize / scale;
  Engine::Transform& transform = canvasRoot.Transform();
  transform.SetLocalPosition({screenSize * 0.5f, 0.0f});
  transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform.SetLocalScale({scale, scale, 1.0f});
  PlaceChildren(canvasRoot, rect.sizeDelta);
}

std::array<glm::vec2, 4> UILayout::ScreenCorners(const GameObject& object) {
  const UIRect r = LocalRect(object);
  const glm::mat4 m = object.Transform().LocalToWorldMatrix();
  return {Project(m, r.min), Project(m, {r.min.x, r.max.y}), Project(m, r.max), Project(m, {r.max.x, r.min.y})};
}

UIRect UILayout::ScreenBounds(const GameObject& object) {
  const auto corners = ScreenCorners(object);
  // Starts from a real corner rather than zero, which would pull the origin into the bounds.
  UIRect bounds{corners[0], corners[0]};
  for (glm::vec2 c : corners) {
    bounds.min = glm::min(bounds.min, c);
    bounds.max = glm::max(bounds.max, c);
  }
  return bounds;
}

bool UILayout::ScreenToLocal(const GameObject& object, glm::vec2 screenPoint, glm::vec2& localPoint) {
  // The projection onto the screen drops z, so the x and y columns alone map local to screen.
  const glm::mat4 m = object.Transform().LocalToWorldMatrix();
  const glm::vec2 ax{m[0][0], m[0][1]}, ay{m[1][0], m[1][1]}, origin{m[3][0], m[3][1]};
  const float det = ax.x * ay.y - ay.x * ax.y;
  // An object scaled to nothing or turned edge-on has no inverse; localPoint is then left unset.
  if (std::abs(det) < 1e-12f) return false;
  const glm::vec2 d = screenPoint - origin;
  // Solves the 2 x 2 system by Cramer's rule. At scale 2 with the origin at (100, 50), the screen
  // point (140, 70) gives d = (40, 20), det = 4 and the local point (20, 10).
  localPoint = {(d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det};
  return true;
}

bool UILayout::Contains(const GameObject& object, glm::vec2 screenPoint) {
  glm::vec2 local;
  return ScreenToLocal(object, screenPoint, local) && LocalRect(object).Contains(local);
}

glm::vec2 UILayout::AnchoredPositionAt(const GameObject& object, glm::vec2 screenPoint) {
  const glm::vec2 anchored = RectOf(object).anchoredPosition;
  glm::vec2 inParent;
  if (!object.Parent() || !ScreenToLocal(*object.Parent(), screenPoint, inParent)) return anchored;
  const glm::vec3 current = object.Transform().LocalPosition();
  // The local position already includes the anchored offset, so only the remaining distance is
  // added: at 170 with an offset of -30, a target of 150 gives -50.
  return anchored + inParent - glm::vec2(current.x, current.y);
}

}  // namespace Engine
