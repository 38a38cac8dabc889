#pragma once
// The active scene loaded again behind the loading cover, as the game manager
// restarts a game and the root manager's debug key reloads. The scene loader
// implements it, so the kit's core needs no module above it.
#include <functional>

#include "Tessel/Core/InstanceSlot.hpp"

namespace Tessel::Core {

class ISceneReload {
 public:
  // The scene loader set up under the root manager; null without one.
  static ISceneReload* Instance() { return InstanceSlot<ISceneReload>::Get(); }

  virtual ~ISceneReload() = default;
  // Loads the active scene again, by the build index it has now; callback
  // runs once the new scene is in and the cover is down.
  virtual void ReloadCurrentScene(std::function<void()> callback = nullptr) = 0;
};

}  // namespace Tessel::Core
