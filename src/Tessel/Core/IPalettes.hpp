#pragma once
// The colour palettes as the game manager steps them after a win. The colour
// module implements it, so the kit's core needs no module above it.
#include "Tessel/Core/InstanceSlot.hpp"

namespace Tessel::Core {

class IPalettes {
 public:
  // The palettes set up under the root manager; null without them.
  static IPalettes* Instance() { return InstanceSlot<IPalettes>::Get(); }

  virtual ~IPalettes() = default;
  // Moves on to the next palette.
  virtual void StepPalette() = 0;
};

}  // namespace Tessel::Core
