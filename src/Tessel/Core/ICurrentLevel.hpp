#pragma once
// The level being played, as the kit's core drives it: the game manager
// records its start and its result, the splash opens the scene that plays it.
// The levels module implements it, so the kit's core needs no module above it.
#include <string>

#include "Tessel/Core/InstanceSlot.hpp"

namespace Tessel::Core {

class ICurrentLevel {
 public:
  // The levels set up under the root manager; null without them.
  static ICurrentLevel* Instance() { return InstanceSlot<ICurrentLevel>::Get(); }

  virtual ~ICurrentLevel() = default;
  virtual void StartCurrentLevel() = 0;
  virtual void WinCurrentLevel(int stars) = 0;
  virtual void LoseCurrentLevel() = 0;
  // A restart while the level is played.
  virtual void EndCurrentLevel() = 0;
  // The scene that plays the current level.
  virtual std::string CurrentLevelSceneName() = 0;
};

}  // namespace Tessel::Core
