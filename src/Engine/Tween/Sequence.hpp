#pragma once
// A tween made of tweens laid out on one timeline. Each member keeps its own
// delay, duration and ease, runs on the sequence's clock (scaled unless the
// sequence's SetUpdate says otherwise) and calls its own callbacks; the
// sequence completes when its last member ends. Killing the sequence kills
// its members; killing a member leaves the rest playing.
//
// A member must still be playing and in no other sequence; a sequence that
// is itself a member takes no further members. Refused members are left as
// they were.
#include "Engine/Tween/Tween.hpp"

namespace Engine {

class Sequence : public Tween {
 public:
  Sequence() = default;  // empty: never active
  explicit Sequence(std::shared_ptr<TweenState> state) : Tween(std::move(state)) {}

  // Starts when every member so far has ended.
  Sequence& Append(const Tween& tween);
  // Starts together with the member added last (at 0 for the first).
  Sequence& Join(const Tween& tween);
  // Starts `atTime` seconds into the sequence.
  Sequence& Insert(float atTime, const Tween& tween);

 private:
  Sequence& Add(const Tween& tween, double start);
};

}  // namespace Engine
