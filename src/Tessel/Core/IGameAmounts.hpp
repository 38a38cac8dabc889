#pragma once
// What the wallets count for one game, as the game manager sets it back to 0
// when a game is made and when it starts.
// The wallet module implements it, so the kit's core needs no module above it.
#include "Tessel/Core/InstanceSlot.hpp"

namespace Tessel::Core {

class IGameAmounts {
 public:
  // The wallets set up under the root manager; null without them.
  static IGameAmounts* Instance() { return InstanceSlot<IGameAmounts>::Get(); }

  virtual ~IGameAmounts() = default;
  // Every wallet's current-game amount back to 0; the totals stay.
  virtual void ResetCurrentGameAmount() = 0;
};

}  // namespace Tessel::Core
