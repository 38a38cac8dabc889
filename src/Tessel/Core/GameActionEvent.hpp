#pragma once
// Process-wide broadcaster of one-shot game actions. Same rules as
// GameStateEvent: listeners not owned (a destroyed one is never called),
// registration order, no duplicates, synchronous, nesting allowed.
#include "Tessel/Core/GameAction.hpp"
#include "Tessel/Core/IGameActionListener.hpp"

namespace Tessel::Core {

class GameActionEvent {
 public:
  GameActionEvent() = delete;

  static void Reset();
  static void AddListener(IGameActionListener* listener);
  static void RemoveListener(IGameActionListener* listener);
  // Calls OnGameAction on every listener, then writes the debug line when
  // useDebug and TesselManager::DebugMode() are both on.
  static void Trigger(GameAction action, bool useDebug = true);

  static bool HasListener(const IGameActionListener* listener);
  static int ListenerCount();
};

}  // namespace Tessel::Core
