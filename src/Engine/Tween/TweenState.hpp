#pragma once
// One running tween or sequence, shared by the manager and the Tween handles
// that point at it. The manager drives top-level states by frame time; a
// sequence drives its members by its own timeline.
//
// Time runs from 0 at creation: nothing moves until `delay` has passed, then
// the value goes from its start to its end over `duration`. The start value is
// the explicit one (written at once, when it is given) or else the property's
// value when the delay ends. A finished state has let go of its target and its
// callbacks, so stale handles keep nothing alive but the state itself.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Tween/Ease.hpp"
#include "Engine/Tween/TweenProperty.hpp"

namespace Engine {

class TweenState {
 public:
  enum class Status { Playing, Completed, Killed };
  enum class Motion {
    To,     // from the start value to `to`
    Punch,  // about the start value by the punch vector, back to it at the end
  };

  TweenState() = default;  // an empty sequence
  TweenState(TweenProperty property, Motion motion, glm::vec4 to, float duration);

  // Settings.
  float delay = 0.0f;
  float duration = 0.0f;
  Ease ease = Ease::Linear;
  bool unscaled = false;   // real time instead of scaled time; ignored inside a sequence
  int vibrato = 10;        // punches only
  float elasticity = 1.0f; // punches only

  Status GetStatus() const { return _status; }
  bool IsPlaying() const { return _status == Status::Playing; }
  bool IsSequence() const { return _property.GetKind() == TweenProperty::Kind::None; }
  bool InSequence() const { return _inSequence; }
  const TweenProperty& Property() const { return _property; }

  // Explicit start value, written at once.
  void SetFrom(const glm::vec4& from);
  void AddOnComplete(std::function<void()> callback);
  // Adds a member starting at `start` on this sequence's timeline; false when
  // the member cannot join (finished, already in a sequence, or this itself).
  bool AddMember(const std::shared_ptr<TweenState>& member, double start);
  // Where Append and Join put their member.
  double MembersEnd() const;
  double LastMemberStart() const { return _lastStart; }

  void Advance(double seconds) { SetTime(_time + seconds); }
  // Moves to `time` since creation and writes the value there; completes (and
  // calls back) once the end is reached. A dead target kills the tween.
  void SetTime(double time);
  // Delay plus duration (for a sequence: its delay plus its members' end).
  double EndTime() const;
  void Kill(bool complete);

 private:
  struct Member {
    std::shared_ptr<TweenState> tween;
    double start;
  };

  void EvaluateTween(double local);
  void EvaluateSequence(double local);
  void Begin();
  glm::vec4 ValueAt(float eased) const;
  glm::vec4 EndValue() const;
  void Finish(Status status);

  TweenProperty _property;
  Motion _motion = Motion::To;
  glm::vec4 _from{0.0f};
  glm::vec4 _to{0.0f};
  bool _hasFrom = false;
  bool _begun = false;
  bool _inSequence = false;
  double _time = 0.0;
  Status _status = Status::Playing;
  std::vector<std::function<void()>> _onComplete;
  std::vector<Member> _members;
  double _lastStart = 0.0;
};

}  // namespace Engine
