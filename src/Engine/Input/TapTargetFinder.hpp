#pragma once
// Where a script's "tap NAME" lands: a runtime service above the input (the
// UI) implements it, so a script names a button instead of its place on the
// screen. The input asks the running runtime's service (Runtime::CurrentSystem).
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace Engine {

class TapTargetFinder {
 public:
  virtual ~TapTargetFinder() = default;
  // The screen point (pixels, y up) a tap on the object named by nameOrPath
  // reaches; false with the reason in problem when nothing can be tapped there.
  virtual bool TryFindTapTarget(std::string_view nameOrPath, glm::vec2& point, std::string& problem) const = 0;
};

}  // namespace Engine
