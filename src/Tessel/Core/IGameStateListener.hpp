#pragma once
#include "Engine/Core/Event.hpp"
#include "Tessel/Core/GameState.hpp"

namespace Tessel::Core {

// Told every state broadcast (GameStateEvent). Register when enabled,
// unregister when disabled. The registration is kept inside the listener, so
// one that goes while registered takes it along and is never called again.
class IGameStateListener {
 public:
  virtual ~IGameStateListener() = default;
  virtual void OnGameStateChanged(GameState newState, GameState oldState) = 0;

 private:
  friend class GameStateEvent;
  Engine::OwnConnection _stateRegistration;
};

}  // namespace Tessel::Core
