#pragma once
#include "Tessel/Core/GameAction.hpp"

namespace Tessel::Core {

// Told every action broadcast (GameActionEvent). Register when enabled,
// unregister when disabled.
class IGameActionListener {
 public:
  virtual ~IGameActionListener() = default;
  virtual void OnGameAction(GameAction action) = 0;
};

}  // namespace Tessel::Core
