#pragma once
// The kit's effects by name, as the game manager plays a result's sound ("Win",
// "Lose"). The sound module implements it, so the kit's core needs no module
// above it.
#include <string>

#include "Tessel/Core/InstanceSlot.hpp"

namespace Tessel::Core {

class ISounds {
 public:
  // The sounds set up under the root manager; null without them.
  static ISounds* Instance() { return InstanceSlot<ISounds>::Get(); }

  virtual ~ISounds() = default;
  // A name no sound has plays nothing and writes nothing.
  virtual void TryPlay(const std::string& soundName) = 0;
};

}  // namespace Tessel::Core
