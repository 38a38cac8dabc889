#pragma once
// The scores as a new game manager sets them back: the score module implements
// it, so the kit's core needs no module above it.
#include "Tessel/Core/InstanceSlot.hpp"

namespace Tessel::Core {

class IScores {
 public:
  // The scores set up under the root manager; null without them.
  static IScores* Instance() { return InstanceSlot<IScores>::Get(); }

  virtual ~IScores() = default;
  // Current scores back to their start amounts; best scores stay.
  virtual void ResetAllScores() = 0;
};

}  // namespace Tessel::Core
