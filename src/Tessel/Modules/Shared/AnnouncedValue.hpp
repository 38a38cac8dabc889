#pragma once
// The setter rule of wallet amounts and scores: a request equal to the stored
// value changes nothing; any other is stored as `limit` makes it (a wallet's
// 0..max; unchanged for scores) and announced, even when the limit brought it
// back to the old value.
#include <utility>

#include "Engine/Core/Event.hpp"

namespace Tessel::Modules::Shared {

template <typename Limit>
void SetAnnounced(int& stored, int requested, const Engine::Event<int>& changed, Limit&& limit) {
  if (requested == stored) return;
  stored = std::forward<Limit>(limit)(requested);
  changed.Invoke(stored);
}

inline void SetAnnounced(int& stored, int requested, const Engine::Event<int>& changed) {
  SetAnnounced(stored, requested, changed, [](int value) { return value; });
}

}  // namespace Tessel::Modules::Shared
