/*
 * Counts the touching shape pairs of each pair of groups. A vector keeps the pairs in order and a
 * map finds a key's index in it, so the two must change together. Begin and End move the counts,
 * while Sweep alone removes pairs.
 */
#include "Engine/Physics/TouchingPairs.hpp"

#include <functional>
#include <utility>

namespace Engine {

TouchingPairs::Key TouchingPairs::KeyOf(ContactGroup a, ContactGroup b, bool sensor) {
  if (b.id < a.id) std::swap(a, b);
  return {a, b, sensor};
}

std::size_t TouchingPairs::KeyHash::operator()(const Key& key) const {
  return std::hash<std::uint64_t>()((key.low.id * 0x9E3779B97F4A7C15ull) ^ (key.high.id << 1) ^ key.sensor);
}

bool TouchingPairs::Begin(const Key& key, ColliderHandle a, ColliderHandle b) {
  if (const auto found = _where.find(key); found != _where.end()) {
    Pair& pair = _pairs[found->second];
    // The colliders that touched before may be gone; these touch now.
    if (pair.count++ == 0 || pair.a == ColliderHandle{}) {
      pair.a = a;
      pair.b = b;
    }
    // True only if the pair ended in this step: a count that went 1 to 0 during the step begins
    // anew, one that did so between steps goes on.
    return std::exchange(pair.ended, false);
  }
  _where.emplace(key, _pairs.size());
  _pairs.push_back({key, a, b, 1, false});
  return true;
}

TouchingPairs::Pair* TouchingPairs::End(const Key& key, bool inStep) {
  const auto found = _where.find(key);
  if (found == _where.end()) return nullptr;
  Pair& pair = _pairs[found->second];
  // The first test keeps a surplus End from taking the count below zero.
  if (pair.count > 0 && --pair.count == 0) pair.ended = inStep;
  return &pair;
}

void TouchingPairs::Sweep() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _pairs.size(); ++i) {
    const Pair pair = _pairs[i];
    if (pair.count == 0) {
      _where.erase(pair.key);
      continue;
    }
    // Survivors slide down in order and their indices follow: if the second of three pairs goes,
    // the third moves from 2 to 1.
    if (kept != i) {
      _pairs[kept] = pair;
      _where[pair.key] = kept;
    }
    ++kept;
  }
  _pairs.resize(kept);
}

}  // namespace Engine
