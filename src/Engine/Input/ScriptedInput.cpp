/*
 * Plays a list of steps through Poll, with _next marking the first step not yet run. Steps stay in
 * the list after they run, so appending simply extends it and Finished compares _next with its
 * size. A wait step stores its end in _waitUntil, and later polls return at once until
 * StillWaiting turns false.
 */
#include "Engine/Input/ScriptedInput.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Input/TapTargetFinder.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {
namespace {
constexpr double kSecondsSlack = 1e-6;  // frame times add up with rounding
struct ScreenshotRequests {
  Event<const std::string&> event;
};
}  // namespace

Event<const std::string&>& ScriptedInput::OnScreenshotRequested() {
  return Runtime::Get().Local<ScreenshotRequests>().event;
}

void ScriptedInput::Append(std::vector<ScriptStep> steps) {
  _steps.insert(_steps.end(), std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
}

void ScriptedInput::Queue(InputEvent event) {
  ScriptStep step;
  step.event = event;
  _steps.push_back(step);
}

void ScriptedInput::QueueWaitFrames(int frames) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::WaitFrames;
  step.amount = frames;
  _steps.push_back(step);
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
  if (StillWaiting()) return;
  _waiting = false;
  while (_next < _steps.size()) {
    const ScriptStep& step = _steps[_next++];
    switch (step.kind) {
      case ScriptStep::Kind::Event: out.push_back(step.event); break;
      case ScriptStep::Kind::Screenshot: OnScreenshotRequested().Invoke(step.path); break;
      case ScriptStep::Kind::TapDown: PressOn(step, out); break;
      case ScriptStep::Kind::WaitFrames:
      case ScriptStep::Kind::WaitSeconds:
        StartWait(step);
        // Checked straight away, so a wait of zero does not cost a frame and the steps after it
        // run in this same poll.
        if (StillWaiting()) return;
        _waiting = false;
        break;
    }
  }
}

// Emits the press alone; the release has to come from a later step.
void ScriptedInput::PressOn(const ScriptStep& step, std::vector<InputEvent>& out) {
  const TapTargetFinder* finder = Runtime::CurrentSystem<TapTargetFinder>();
  InputEvent press{InputEvent::Type::MouseDown};
  // This text is logged when no finder exists; otherwise the finder is handed problem to fill in.
  std::string problem = "no UI runs";
  if (finder && finder->TryFindTapTarget(step.path, press.position, problem)) return out.push_back(press);
  Debug::LogError("Script line " + std::to_string(step.line) + ": cannot tap " + Quoted(step.path) + ": " + problem);
}

bool ScriptedInput::StillWaiting() const {
  if (!_waiting) return false;
  if (_waitInFrames) return double(Time::FrameCount()) < _waitUntil;
  // The slack lets a wait due at 2.5 end in a frame whose time is summed to 2.4999995 instead of
  // one frame later.
  return Time::UnscaledTimeSinceStart() + kSecondsSlack < _waitUntil;
}

void ScriptedInput::StartWait(const ScriptStep& step) {
  _waiting = true;
  _waitInFrames = step.kind == ScriptStep::Kind::WaitFrames;
  // "wait 10" started in frame 5 stores 15, and frame 15 is the first that no longer waits.
  _waitUntil = _waitInFrames ? double(Time::FrameCount()) + step.amount
                             : Time::UnscaledTimeSinceStart() + step.amount;
}

}  // namespace Engine
