/*
 * Keeps the engine's clock in one static record that the getters read. Reset starts it afresh,
 * BeginFrame advances it, and SetInPhysicsStep switches what DeltaTime reports while the totals
 * stay as they are.
 */
#include "Engine/Core/Time.hpp"

#include <algorithm>

namespace Engine {
namespace {
struct Clock {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  float fixedDelta = 1.0f / 60.0f;
  float scale = 1.0f;
  int targetFrameRate = 60;
  long long frames = 0;
  bool inPhysicsStep = false;
};
Clock& State() {
  static Clock clock;
  return clock;
}
}  // namespace

float Time::DeltaTime() { return State().inPhysicsStep ? State().fixedDelta : State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::TimeSinceStart() { return State().time; }
double Time::UnscaledTimeSinceStart() { return State().unscaledTime; }
float Time::FixedDeltaTime() { return State().fixedDelta; }
float Time::TimeScale() { return State().scale; }
void Time::SetTimeScale(float scale) { State().scale = std::max(0.0f, scale); }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
long long Time::FrameCount() { return State().frames; }
bool Time::InPhysicsStep() { return State().inPhysicsStep; }

void Time::Reset(float fixedDeltaTime) {
  // Everything returns to its default, including the time scale, target frame rate and frame
  // count; the fixed step is therefore set afterwards.
  State() = Clock{};
  State().fixedDelta = fixedDeltaTime;
}

void Time::BeginFrame(float unscaledDelta) {
  Clock& c = State();
  c.unscaledDelta = unscaledDelta;
  // The scale is applied here, so changing it later in a frame affects only the next one. A 0.02 s
  // frame at scale 0.5 adds 0.01 to the scaled time and 0.02 to the unscaled time.
  c.delta = unscaledDelta * c.scale;
  c.unscaledTime += unscaledDelta;
  c.time += c.delta;
  ++c.frames;
}

void Time::SetInPhysicsStep(bool inStep) { State().inPhysicsStep = inStep; }

}  // namespace Engine
