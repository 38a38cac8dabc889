#pragma once
#include <vector>

#include "Engine/Input/InputEvent.hpp"

namespace Engine {

// A source of input events: the window's event queue or a script.
class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Appends the events that arrived since the last call; called once per frame.
  virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace Engine
