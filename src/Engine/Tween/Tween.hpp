#pragma once
// Handle to a running tween (or sequence). Copies share one tween; a handle
// stays safe to use after the tween has finished, after its target is
// destroyed and after the runtime is gone: it then reads as not active and
// its settings do nothing. Settings return the handle so they chain:
//
//   Tweens::Scale(transform, {1, 1, 1}, 0.5f).From(glm::vec3(0.0f)).SetDelay(1.0f)
//       .SetEase(Ease::InOutSine).SetUpdate(true);
//
// A tween advances once per frame after OnUpdate; one made before that point
// of a frame takes its first step in the same frame.
#include <functional>
#include <memory>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Routine.hpp"
#include "Engine/Tween/Ease.hpp"
#include "Engine/Tween/TweenValue.hpp"

namespace Engine {

class TweenState;

class Tween {
 public:
  Tween() = default;  // empty: never active
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // true: runs on real time, so it moves at time scale 0. Members of a
  // sequence run on their sequence's clock instead.
  Tween& SetUpdate(bool unscaled);
  // The explicit start value, written at once (during the delay too). Its type
  // must be the property's; a rotation takes a quaternion or Euler degrees.
  Tween& From(float value);
  Tween& From(glm::vec2 value);
  Tween& From(glm::vec3 value);
  Tween& From(Color value);
  Tween& From(const glm::quat& value);
  // Called once when the tween reaches its end; never when it is killed
  // without completing. Several callbacks run in the order added.
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween; with complete, it first jumps to its end and calls back.
  void Kill(bool complete = false);

  bool IsActive() const;    // still running (its delay included)
  bool IsComplete() const;  // reached its end (or was killed with complete)
  float Delay() const;
  float Duration() const;
  // For co_await in a routine: resumes once the tween is no longer active,
  // whether it completed or was killed (a killed tween never strands a routine).
  Wait WaitForCompletion() const;
  Wait operator co_await() const { return WaitForCompletion(); }  // co_await tween;

  explicit operator bool() const { return _state != nullptr; }
  bool operator==(const Tween& other) const { return _state == other._state; }

 protected:
  friend class Sequence;
  friend class TweenManager;
  const std::shared_ptr<TweenState>& State() const { return _state; }

 private:
  Tween& SetFrom(TweenValueKind kind, const glm::vec4& value);

  std::shared_ptr<TweenState> _state;
};

}  // namespace Engine
