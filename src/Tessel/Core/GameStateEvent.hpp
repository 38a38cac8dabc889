#pragma once
// Process-wide broadcaster of game state changes, over an Engine::Event.
// Listeners are not owned: a listener registers when it is enabled and removes
// itself when disabled; its registration lives inside it, so one destroyed
// while registered is never called. Broadcasts are synchronous, in
// registration order, and may nest. A listener added during a broadcast hears
// the next one; one removed during a broadcast is not called again in it.
#include <vector>

#include "Tessel/Core/GameState.hpp"
#include "Tessel/Core/IGameStateListener.hpp"

namespace Tessel::Core {

class GameStateEvent {
 public:
  GameStateEvent() = delete;

  // Forgets every listener (without telling them) and the old state.
  static void Reset();
  // Appends the listener unless it is already registered.
  static void AddListener(IGameStateListener* listener);
  static void RemoveListener(IGameStateListener* listener);
  // Calls OnGameStateChanged(newState, old state) on every listener, then
  // remembers newState as the old state. Same state again is broadcast again.
  static void Trigger(GameState newState, bool useDebug = true);

  // The state of the last completed broadcast; None after a reset.
  static GameState OldState();
  static bool HasListener(const IGameStateListener* listener);
  static int ListenerCount();
};

}  // namespace Tessel::Core
