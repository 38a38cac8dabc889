#pragma once
// Input from a script: the backend of headless runs, `--script FILE` runs and
// tests. Each poll (once per frame) runs steps in order until a wait: events
// are reported to the Input service, screenshot requests are raised on
// OnScreenshotRequested, a tap presses the mouse on the point the runtime's
// TapTargetFinder gives for its UI object (or logs an error naming the script
// line when nothing of that name can be tapped). "wait N" resumes N frames later; "wait S seconds"
// resumes in the first frame at least S seconds of real time later. Steps
// before the first wait run in the first frame polled.
#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Core/Event.hpp"
#include "Engine/Input/InputBackend.hpp"
#include "Engine/Input/ScriptStep.hpp"

namespace Engine {

class ScriptedInput : public InputBackend {
 public:
  ScriptedInput() = default;
  explicit ScriptedInput(std::vector<ScriptStep> steps) : _steps(std::move(steps)) {}

  // Adds steps after the ones not yet run.
  void Append(std::vector<ScriptStep> steps);
  // Adds one event step (reported on the next poll once earlier waits are over).
  void Queue(InputEvent event);
  void QueueWaitFrames(int frames);
  bool Finished() const { return _next >= _steps.size() && !_waiting; }

  void Poll(std::vector<InputEvent>& out) override;

  // Raised with the path of a script's screenshot step; the renderer serves it.
  // The event belongs to the running runtime.
  static Event<const std::string&>& OnScreenshotRequested();

 private:
  void PressOn(const ScriptStep& step, std::vector<InputEvent>& out);
  bool StillWaiting() const;
  void StartWait(const ScriptStep& step);

  std::vector<ScriptStep> _steps;
  std::size_t _next = 0;
  bool _waiting = false;
  bool _waitInFrames = true;
  double _waitUntil = 0.0;  // frame count or real seconds since start
};

}  // namespace Engine
