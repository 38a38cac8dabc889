#pragma once
// What a pointer event tells its handler. Positions are screen pixels, y up
// from the bottom-left.
#include <glm/vec2.hpp>

#include "Engine/Scene/Ref.hpp"

namespace Engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.0f};       // where the pointer is now
  glm::vec2 pressPosition{0.0f};  // where it went down
  glm::vec2 delta{0.0f};          // movement since the pointer was last processed
  bool dragging = false;
  // A press handler may clear this to start dragging on the first movement.
  bool useDragThreshold = true;
  bool eligibleForClick = false;
  Ref<Engine::GameObject> pointerEnter;  // the topmost object under the pointer that accepts input
  Ref<Engine::GameObject> pointerPress;  // the object that took the press (or would take the click)
  Ref<Engine::GameObject> pointerDrag;   // the object that takes the drag
};

}  // namespace Engine
