#pragma once
// One step of an input script: an input event, a wait, a screenshot request,
// or the press of a tap on a UI object named by the script.
#include <string>

#include "Engine/Input/InputEvent.hpp"

namespace Engine {

struct ScriptStep {
  enum class Kind { Event, WaitFrames, WaitSeconds, Screenshot, TapDown };
  Kind kind = Kind::Event;
  InputEvent event;     // Event
  double amount = 0.0;  // WaitFrames (whole frames) or WaitSeconds (real seconds)
  std::string path;     // Screenshot: the file; TapDown: the UI object's name or path
  int line = 0;         // where it was written, 0 when made in code
};

}  // namespace Engine
