/*
 * Hands a coroutine frame from the Routine that owns it to whoever calls Release, and builds the
 * conditions a routine can wait on. A co_await moves its condition into the promise, where
 * RoutineScheduler reads it to decide when to resume.
 */
#include "Engine/Scene/Routine.hpp"

#include <exception>
#include <stdexcept>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Time.hpp"

namespace Engine {

// Runs inside the coroutine's own catch handler, so the bare rethrow recovers the exception's
// type. Because nothing escapes, the coroutine goes on to its final suspend point and counts as
// done.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("A routine stopped on an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("A routine stopped on an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = other._handle;
    other._handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

Routine::Handle Routine::Release() {
  Handle handle = _handle;
  _handle = {};
  return handle;
}

void Wait::await_suspend(Routine::Handle handle) {
  // The builder functions leave frame at 0; stamping it at suspension keeps even a zero-second
  // wait from ending in this frame.
  condition.frame = Time::FrameCount();
  handle.promise().wait = std::move(condition);
}

Wait NextFrame() { return Wait{{WaitCondition::Kind::NextFrame, 0.0, {}, 0}}; }

Wait WaitSeconds(float scaledSeconds) {
  return Wait{{WaitCondition::Kind::ScaledSeconds, Time::TimeSinceStart() + scaledSeconds, {}, 0}};
}

Wait WaitRealSeconds(float realSeconds) {
  return Wait{{WaitCondition::Kind::RealSeconds, Time::UnscaledTimeSinceStart() + realSeconds, {}, 0}};
}

Wait WaitUntil(std::function<bool()> condition) {
  return Wait{{WaitCondition::Kind::Predicate, 0.0, std::move(condition), 0}};
}

Wait WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace Engine
