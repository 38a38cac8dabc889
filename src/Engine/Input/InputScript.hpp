#pragma once
// Reads input scripts (docs/script-format.md): one command per line, '#'
// starts a comment. Screen positions are pixels, y up from the bottom-left.
//   wait 10            wait 0.5s
//   finger down 1 270 200    finger move 1 300 200    finger up 1
//   mouse down 270 200 [button]    mouse move 300 200    mouse up [button]
//   key down LeftShift    key up LeftShift    key press Space
//   tap Shop    tap Pause Menu/Settings
//   focus lost    focus gained    screenshot shots/start.png    quit
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/ScriptStep.hpp"

namespace Engine {

class InputScript {
 public:
  // Frames between a tap's press and its release.
  static constexpr int kTapFrames = 3;

  // Fills steps from the text; on the first bad line returns false with
  // "line N: what was expected" in error and leaves steps empty.
  static bool TryParse(std::string_view text, std::vector<ScriptStep>& steps, std::string& error);
  // The same for a file; a file that cannot be read is an error too.
  static bool TryLoad(const std::string& path, std::vector<ScriptStep>& steps, std::string& error);
  // The script line that reads back as this event ("mouse down 12.5 300 0");
  // positions keep every digit a float needs. A mouse up that has a position
  // is written as a move there and the up. Touch ids are kept as they are.
  static std::string Line(const InputEvent& event);
};

}  // namespace Engine
