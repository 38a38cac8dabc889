#pragma once
// Input from the window's SDL event queue. The mouse is reported as mouse
// events and touches as touch events; the events SDL makes up from one for the
// other are dropped, so a touch is never seen twice. Key repeats are dropped.
// Window focus and the quit request come through as well. Coordinates become
// screen pixels, y up from the bottom-left, through Screen's placement of the
// game in the window (bars, high-DPI scale).
#include "Engine/Input/InputBackend.hpp"

namespace Engine {

class SdlInputBackend : public InputBackend {
 public:
  // Starts SDL's event subsystem (reference counted with every other user).
  SdlInputBackend();
  ~SdlInputBackend() override;
  SdlInputBackend(const SdlInputBackend&) = delete;
  SdlInputBackend& operator=(const SdlInputBackend&) = delete;

  bool IsAvailable() const { return _started; }
  void Poll(std::vector<InputEvent>& out) override;

 private:
  bool _started = false;
};

}  // namespace Engine
