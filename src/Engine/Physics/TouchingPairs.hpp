#pragma once
// Internal to the contact queue: the pairs of contact groups whose shapes
// touch, in the order they began, each with the number of its shape pairs
// that touch now. A pair whose last shape pair parts during a step has ended
// there. One whose last shape pair parts outside a step (shapes rebuilt or
// switched off between steps) waits through the next step and goes on if the
// groups touch again in it, so a shape rebuilt under a ball does not begin a
// new contact; otherwise the sweep after that step drops it silently.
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
    int count = 0;       // shape pairs touching now
    bool ended = false;  // parted during this step: touching again begins anew
  };

  static Key KeyOf(ContactGroup a, ContactGroup b, bool sensor);

  // One more shape pair of key touches, between colliders a and b. True when
  // the groups begin to touch; false when they touch already, or again after
  // parting outside a step.
  bool Begin(const Key& key, ColliderHandle a, ColliderHandle b);
  // One shape pair of key parted. Returns its pair (ended when this ended
  // it), null when none is known.
  Pair* End(const Key& key, bool inStep);
  // After a step: drops the pairs that no longer touch.
  void Sweep();

  // Stable while shape pairs only part (no Begin and no Sweep).
  std::vector<Pair>& Pairs() { return _pairs; }

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  std::vector<Pair> _pairs;
  std::unordered_map<Key, std::size_t, KeyHash> _where;  // a key's place in _pairs
};

}  // namespace Engine
