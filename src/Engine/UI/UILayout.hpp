#pragma once
// Rectangle layout of UI objects. A RectTransform places an object's pivot
// inside its parent's rectangle (anchors, pivot, anchored position, size delta,
// in canvas units); Apply writes the result into the Transforms below a canvas,
// so that after it a UI object's world position is its pivot in screen pixels
// (y up) and its rotation and scale apply on top. The layout owns the x and y
// of those local positions: move UI objects through their anchoredPosition.
#include <array>
#include <glm/vec2.hpp>

#include "Engine/Scene/RectTransform.hpp"
#include "Engine/UI/UIRect.hpp"

namespace Engine {

class GameObject;

class UILayout {
 public:
  // Canvas units per screen pixel inverse: screen size = reference size x factor.
  // Blends the width and height ratios logarithmically (0 = match width, 1 = height).
  static float ScaleFactor(glm::vec2 screenSize, glm::vec2 referenceSize, float matchWidthOrHeight);

  // The object's rectangle; an object without one stretches over its parent.
  static const RectTransform& RectOf(const GameObject& object);
  // Width and height in the object's own (canvas) units.
  static glm::vec2 Size(const GameObject& object);
  // The rectangle in the object's local space (the pivot at the origin).
  static UIRect LocalRect(const GameObject& object);

  // Places canvasRoot over the screen (scale factor `scale`) and every object
  // below it, active or not; layout groups arrange their children first.
  static void Apply(GameObject& canvasRoot, glm::vec2 screenSize, float scale);

  // Valid after Apply. Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
  static std::array<glm::vec2, 4> ScreenCorners(const GameObject& object);
  static UIRect ScreenBounds(const GameObject& object);
  // False when the object is collapsed (zero scale) and no local point maps there.
  static bool ScreenToLocal(const GameObject& object, glm::vec2 screenPoint, glm::vec2& localPoint);
  static bool Contains(const GameObject& object, glm::vec2 screenPoint);
  // The anchored position that puts the object's pivot under screenPoint.
  static glm::vec2 AnchoredPositionAt(const GameObject& object, glm::vec2 screenPoint);
};

}  // namespace Engine
