#include "Engine/Tween/TweenState.hpp"

#include <algorithm>
#include <utility>

#include "Engine/Scene/Transform.hpp"
#include "Engine/Tween/PunchWave.hpp"

namespace Engine {

namespace {

// Frame times summed in floating point land a hair short of an end that
// should be reached exactly (30 frames of 1/60 s against 0.5 s).
constexpr double kEndTolerance = 1e-6;

using Quat = TweenValue<glm::quat>;

}  // namespace

TweenState::TweenState(TweenProperty property, Motion motion, glm::vec4 to, float duration)
    : duration(duration), _property(std::move(property)), _motion(motion), _to(to) {}

void TweenState::SetFrom(const glm::vec4& from) {
  if (!IsPlaying() || IsSequence() || !_property.Alive()) return;
  _from = from;
  _hasFrom = true;
  _property.Write(from);
}

void TweenState::AddOnComplete(std::function<void()> callback) {
  if (IsPlaying() && callback) _onComplete.push_back(std::move(callback));
}

bool TweenState::AddMember(const std::shared_ptr<TweenState>& member, double start) {
  // A sequence inside another one takes no members, so no sequence can end up inside itself.
  if (!IsSequence() || !IsPlaying() || _inSequence) return false;
  if (!member || member.get() == this || !member->IsPlaying() || member->_inSequence) return false;
  member->_inSequence = true;
  _members.push_back({member, start});
  _lastStart = start;
  return true;
}

double TweenState::MembersEnd() const {
  double end = 0.0;
  for (const Member& member : _members) end = std::max(end, member.start + member.tween->EndTime());
  return end;
}

double TweenState::EndTime() const { return delay + (IsSequence() ? MembersEnd() : duration); }

void TweenState::SetTime(double time) {
  if (!IsPlaying()) return;
  _time = time;
  const double local = time - delay;
  if (IsSequence()) EvaluateSequence(local);
  else EvaluateTween(local);
}

void TweenState::Kill(bool complete) {
  if (!IsPlaying()) return;
  if (complete) {
    SetTime(std::max(_time, EndTime()));
    return;
  }
  for (const Member& member : _members) member.tween->Kill(false);
  Finish(Status::Killed);
}

void TweenState::EvaluateTween(double local) {
  if (!_property.Alive()) {
    Finish(Status::Killed);
    return;
  }
  if (local < 0.0) return;
  if (!_begun) Begin();
  if (local >= duration - kEndTolerance) {
    _property.Write(EndValue());
    Finish(Status::Completed);
    return;
  }
  _property.Write(ValueAt(Evaluate(ease, static_cast<float>(local / duration))));
}

void TweenState::EvaluateSequence(double local) {
  // By index and by copy: a member's callback may add members or kill this sequence.
  for (std::size_t i = 0; i < _members.size() && IsPlaying(); ++i) {
    const Member member = _members[i];
    member.tween->SetTime(local - member.start);
  }
  if (!IsPlaying() || local < MembersEnd() - kEndTolerance) return;
  // Members end with the sequence even where rounding left one a hair short.
  for (std::size_t i = 0; i < _members.size(); ++i) _members[i].tween->Kill(true);
  Finish(Status::Completed);
}

void TweenState::Begin() {
  _begun = true;
  if (!_hasFrom) _from = _property.Read();
}

glm::vec4 TweenState::ValueAt(float eased) const {
  const bool rotation = _property.ValueKind() == TweenValueKind::Rotation;
  if (_motion == Motion::To) {
    if (!rotation) return _from + (_to - _from) * eased;
    return Quat::Pack(glm::slerp(Quat::Unpack(_from), Quat::Unpack(_to), eased));  // the shortest way
  }
  const float wave = PunchWave(eased, vibrato, elasticity);
  if (!rotation) return _from + _to * wave;
  const glm::vec3 degrees = glm::vec3(_to) * wave;
  return Quat::Pack(Quat::Unpack(_from) * Transform::FromEulerDegrees(degrees));
}

glm::vec4 TweenState::EndValue() const { return _motion == Motion::To ? _to : _from; }

void TweenState::Finish(Status status) {
  _status = status;
  _property.Release();
  _members.clear();
  std::vector<std::function<void()>> callbacks = std::move(_onComplete);
  _onComplete.clear();
  if (status != Status::Completed) return;
  for (auto& callback : callbacks) callback();
}

}  // namespace Engine
