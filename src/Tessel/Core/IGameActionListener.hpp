#pragma once
#include "Engine/Core/Event.hpp"
#include "Tessel/Core/GameAction.hpp"

namespace Tessel::Core {

// Told every action broadcast (GameActionEvent). Register when enabled,
// unregister when disabled. The registration is kept inside the listener, so
// one that goes while registered takes it along and is never called again.
class IGameActionListener {
 public:
  virtual ~IGameActionListener() = default;
  virtual void OnGameAction(GameAction action) = 0;

 private:
  friend class GameActionEvent;
  Engine::OwnConnection _actionRegistration;
};

}  // namespace Tessel::Core
