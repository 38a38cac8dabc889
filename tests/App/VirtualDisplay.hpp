#pragma once
// A virtual X display (Xvfb) on a free number, for as long as the object
// lives, whose screen can be read back as a picture at any moment: the real
// window as a player sees it.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ChildProcess.hpp"
#include "Engine/Render/Image.hpp"
#include "TempFolder.hpp"

namespace Quenlock::Testing {

class VirtualDisplay {
 public:
  explicit VirtualDisplay(int width = 1280, int height = 1024);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Running() const { return bool(_server); }
  const std::string& Name() const { return _name; }
  const std::string& Why() const { return _why; }
  // What a program needs to draw its window here, with real pointer events
  // and no sound device. The X11 and D-Bus libraries keep allocations of their
  // own to the end of the program: leaks are checked by the headless runs.
  std::map<std::string, std::string> Environment() const;
  // The whole screen now, rows top first; nothing when it cannot be read.
  std::optional<Engine::Image> Grab() const;

  // Whether the program runs here at all (./dev installs xvfb and xdotool).
  static bool CanRun(const std::string& program);

 private:
  Engine::Testing::TempFolder _frames;  // Xvfb keeps its screen in a file here
  std::unique_ptr<ChildProcess> _server;
  std::string _name, _why;
};

}  // namespace Quenlock::Testing
