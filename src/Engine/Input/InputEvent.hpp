#pragma once
// What an input backend reports: platform events turned into screen pixels
// (y up from the bottom-left) and engine keys. The Input service applies them
// in order at the start of a frame.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Input/Key.hpp"

namespace Engine {

struct InputEvent {
  enum class Type { TouchDown, TouchMove, TouchUp, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp,
                    FocusLost, FocusGained, Quit };
  Type type = Type::Quit;
  std::int64_t touch = 0;  // touch events: the platform's id of the touch
  int button = 0;          // mouse buttons: 0 primary, 1 secondary, 2 middle
  glm::vec2 position{0.0f};
  bool hasPosition = true;  // false: an up event that ends where the pointer last was
  Key key = Key::Unknown;
};

}  // namespace Engine
