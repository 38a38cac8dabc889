#pragma once
#include "Tessel/Core/GameState.hpp"

namespace Tessel::Core {

// Told every state broadcast (GameStateEvent). Register when enabled,
// unregister when disabled.
class IGameStateListener {
 public:
  virtual ~IGameStateListener() = default;
  virtual void OnGameStateChanged(GameState newState, GameState oldState) = 0;
};

}  // namespace Tessel::Core
