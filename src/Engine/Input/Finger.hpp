#pragma once
// One finger on the screen (or the mouse's primary button, which acts as one).
// Positions are screen pixels with y up from the bottom-left.
#include <glm/vec2.hpp>

namespace Engine {

struct Finger {
  int Id = 0;  // unique within a run, never reused: compare fingers by it
  glm::vec2 StartScreenPosition{0.0f};  // where it touched down
  glm::vec2 ScreenPosition{0.0f};       // where it is now
  bool StartedOverUI = false;           // it touched down over the UI
  bool IsOverUI = false;                // it is over the UI now
  bool IsMouse = false;                 // made by the mouse, not a touch
};

}  // namespace Engine
