#pragma once
// Internal to the contact queue: the pairs of contact groups whose shapes
// touch, in the order they began, each with the number of its shape pairs
// that touch now. A pair whose last shape pair parts is judged after a step
// (Sweep): parted during the step, it has ended, unless another of its shape
// pairs began in that same step (a ball rolling over a seam); parted outside
// a step (shapes rebuilt or switched off), it ends silently after the next
// step unless it touches again in it, so a shape rebuilt under a ball does
// not begin a new contact.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "Engine/Physics/Collider2D.hpp"

namespace Engine {

class TouchingPairs {
 public:
  struct Key {
    ContactGroup low, high;  // in the order of their ids, whichever side Box2D puts them on
    bool sensor = false;     // overlaps of triggers are counted apart from contacts
    bool operator==(const Key&) const = default;
  };
  struct Pair {
    Key key;
    // The colliders of one of its touching shape pairs (none when unknown):
    // they hear the pair's stays and its exit.
    ColliderHandle a, b;
    int count = 0;               // shape pairs touching now
    bool partedInStep = false;   // whether count last fell to 0 during a step
  };

  static Key KeyOf(ContactGroup a, ContactGroup b, bool sensor);

  // One more shape pair of key touches, between colliders a and b. True when
  // the groups begin to touch; false when they touch already, or again after
  // parting outside a step.
  bool Begin(const Key& key, ColliderHandle a, ColliderHandle b);
  // One shape pair of key parted. Returns its pair, null when none is known.
  Pair* End(const Key& key, bool inStep);
  // Drops the pairs that no longer touch, calling ended(pair) first for
  // those that parted during the step.
  template <typename Ended>
  void Sweep(Ended ended);

  // Stable while shape pairs only part (no Begin and no Sweep).
  std::vector<Pair>& Pairs() { return _pairs; }

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  std::vector<Pair> _pairs;
  std::unordered_map<Key, std::size_t, KeyHash> _where;  // a key's place in _pairs
};

template <typename Ended>
void TouchingPairs::Sweep(Ended ended) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _pairs.size(); ++i) {
    const Pair pair = _pairs[i];
    if (pair.count == 0) {
      if (pair.partedInStep) ended(pair);
      _where.erase(pair.key);
      continue;
    }
    if (kept != i) {
      _pairs[kept] = pair;
      _where[pair.key] = kept;
    }
    ++kept;
  }
  _pairs.resize(kept);
}

}  // namespace Engine
