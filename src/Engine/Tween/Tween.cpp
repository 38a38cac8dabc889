/*
 * Forwards a handle's calls to the tween state it shares with its copies. Delay, ease, clock and
 * start value change only while the tween is active. The From overloads pack their value into a
 * vec4 and meet in SetFrom, which checks its kind against the property. Queries on an empty handle
 * give false or zero.
 */
#include "Engine/Tween/Tween.hpp"

#include <utility>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Transform.hpp"
#include "Engine/Tween/TweenState.hpp"

namespace Engine {

Tween& Tween::SetDelay(float seconds) {
  if (IsActive()) _state->delay = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (IsActive()) _state->ease = ease;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (IsActive()) _state->unscaled = unscaled;
  return *this;
}

Tween& Tween::From(float value) { return SetFrom(TweenValueKind::Float, TweenValue<float>::Pack(value)); }
Tween& Tween::From(glm::vec2 value) { return SetFrom(TweenValueKind::Vec2, TweenValue<glm::vec2>::Pack(value)); }
Tween& Tween::From(Color value) { return SetFrom(TweenValueKind::Color, TweenValue<Color>::Pack(value)); }
Tween& Tween::From(const glm::quat& value) {
  return SetFrom(TweenValueKind::Rotation, TweenValue<glm::quat>::Pack(value));
}

Tween& Tween::From(glm::vec3 value) {
  // A rotation takes a vec3 as Euler degrees and goes on through the quaternion overload. IsActive
  // comes first because it also rules out a null state.
  if (IsActive() && _state->Property().ValueKind() == TweenValueKind::Rotation)
    return From(Transform::FromEulerDegrees(value));
  return SetFrom(TweenValueKind::Vec3, TweenValue<glm::vec3>::Pack(value));
}

Tween& Tween::SetFrom(TweenValueKind kind, const glm::vec4& value) {
  if (!IsActive()) return *this;
  // Sequences are tested apart from the kind, because a default TweenProperty reports kind Float,
  // which a float would match.
  if (_state->IsSequence() || _state->Property().ValueKind() != kind) {
    Debug::LogError("Tween start value does not match the tweened property");
    return *this;
  }
  _state->SetFrom(value);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (_state) _state->AddOnComplete(std::move(callback));
  return *this;
}

void Tween::Kill(bool complete) {
  if (_state) _state->Kill(complete);
}

bool Tween::IsActive() const { return _state && _state->IsPlaying(); }

bool Tween::IsComplete() const { return _state && _state->GetStatus() == TweenState::Status::Completed; }

float Tween::Delay() const { return _state ? _state->delay : 0.0f; }

float Tween::Duration() const {
  if (!_state) return 0.0f;
  return _state->IsSequence() ? static_cast<float>(_state->MembersEnd()) : _state->duration;
}

Wait Tween::WaitForCompletion() const {
  // Captures the shared state, not the handle, so the wait still works when the handle is gone
  // first.
  return WaitUntil([state = _state] { return !state || !state->IsPlaying(); });
}

}  // namespace Engine
