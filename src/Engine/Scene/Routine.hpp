#pragma once
// Resumable routines on C++20 coroutines. A component starts one with
// StartRoutine: the first segment runs inside that call, later segments resume
// once per frame (after tweens) when what they wait for has happened. Every
// wait lasts at least until the next frame. A stopped routine never resumes;
// its frame is freed, so locals are destroyed (RAII).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

struct WaitCondition {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Predicate };
  Kind kind = Kind::NextFrame;
  double until = 0.0;  // absolute scaled or unscaled time
  std::function<bool()> predicate;
  long long frame = 0;  // frame in which the routine suspended
};

class Routine {
 public:
  struct promise_type {
    WaitCondition wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release();

 private:
  Handle _handle;
};

// Identifies a started routine; empty when it finished in its first segment.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Awaitable: suspends the routine until the condition holds.
struct Wait {
  WaitCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}
};

Wait NextFrame();
Wait WaitSeconds(float scaledSeconds);
Wait WaitRealSeconds(float realSeconds);
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

}  // namespace Engine
