#pragma once
// The game's one gateway to the kit's game manager, as the gameplay sees it:
// the first drag starts the level, the last breakable brick or the picture's
// threshold wins it, the last ball loses it. The level manager implements it
// and passes each call on, and the game manager's guards decide what takes
// effect. It sits below every system, so the systems report to the level
// without including it. Null while no level manager is made.
#include "Tessel/Core/InstanceSlot.hpp"

namespace Quenlock::Gateway {

class ILevelGateway {
 public:
  static ILevelGateway* Instance() { return Tessel::Core::InstanceSlot<ILevelGateway>::Get(); }

  virtual ~ILevelGateway() = default;
  virtual void StartGame() = 0;
  virtual void Win() = 0;
  virtual void Lose() = 0;
};

}  // namespace Quenlock::Gateway
