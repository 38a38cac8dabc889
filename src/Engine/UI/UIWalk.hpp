#pragma once
// Visits a canvas tree in draw order (depth first, an object before its
// children, siblings in order), skipping inactive objects, with the UI group
// state and the clip rectangle that hold at each object.
#include <functional>

#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/UIRect.hpp"

namespace Engine {

class GameObject;

struct UIElement {
  GameObject& object;
  UIGroupState group;
  bool clipped = false;  // true when a mask above limits the object to `clip`
  UIRect clip;
};

void WalkCanvas(GameObject& root, const std::function<void(const UIElement&)>& visit);

}  // namespace Engine
