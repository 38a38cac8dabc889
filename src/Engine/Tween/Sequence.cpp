/*
 * Works out a start time for each member and passes it to the shared state, doing nothing on an
 * empty handle.
 */
#include "Engine/Tween/Sequence.hpp"

#include "Engine/Tween/TweenState.hpp"

namespace Engine {

Sequence& Sequence::Append(const Tween& tween) {
  // The state is tested here because its end time is read before Add can test it.
  return State() ? Add(tween, State()->MembersEnd()) : *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  return State() ? Add(tween, State()->LastMemberStart()) : *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) { return Add(tween, atTime); }

Sequence& Sequence::Add(const Tween& tween, double start) {
  if (State()) State()->AddMember(tween.State(), start);
  return *this;
}

}  // namespace Engine
