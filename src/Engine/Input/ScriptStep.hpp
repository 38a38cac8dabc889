#pragma once
// One step of an input script: an input event, a wait, or a screenshot request.
#include <string>

#include "Engine/Input/InputEvent.hpp"

namespace Engine {

struct ScriptStep {
  enum class Kind { Event, WaitFrames, WaitSeconds, Screenshot };
  Kind kind = Kind::Event;
  InputEvent event;     // Event
  double amount = 0.0;  // WaitFrames (whole frames) or WaitSeconds (real seconds)
  std::string path;     // Screenshot
  int line = 0;         // where it was written, 0 when made in code
};

}  // namespace Engine
