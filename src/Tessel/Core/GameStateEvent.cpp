/*
 * Broadcasts each new game state together with the one before it. Trigger calls the listeners,
 * then writes the log line, and stores the new state last, because both of the earlier steps read
 * the old one. The connection that AddListener makes is kept in the listener itself, and that is
 * where the other methods find it.
 */
#include "Tessel/Core/GameStateEvent.hpp"

#include <string>

#include "Engine/Core/Event.hpp"
#include "Engine/Core/Log.hpp"
#include "Tessel/Core/TesselManager.hpp"

namespace Tessel::Core {

namespace {

// Function-local statics: they exist (empty) from their first use.
Engine::Event<GameState>& Listeners() {
  static Engine::Event<GameState> listeners;
  return listeners;
}

GameState& Remembered() {
  static GameState oldState = GameState::None;
  return oldState;
}

}  // namespace

void GameStateEvent::Reset() {
  Listeners().Clear();
  // The next broadcast after a reset reports None as its old state.
  Remembered() = GameState::None;
}

void GameStateEvent::AddListener(IGameStateListener* listener) {
  if (!listener || HasListener(listener)) return;
  // The old state is read at each call: a nested broadcast changes it for the
  // listeners that follow.
  listener->_stateRegistration.connection =
      Listeners().Connect([listener](GameState newState) { listener->OnGameStateChanged(newState, Remembered()); });
}

void GameStateEvent::RemoveListener(IGameStateListener* listener) {
  if (listener) listener->_stateRegistration.connection.Disconnect();
}

bool GameStateEvent::HasListener(const IGameStateListener* listener) {
  return listener && listener->_stateRegistration.connection.Connected();
}

int GameStateEvent::ListenerCount() { return static_cast<int>(Listeners().ListenerCount()); }
// Once Trigger has returned, this is the state it sent, not the one before.
GameState GameStateEvent::OldState() { return Remembered(); }

void GameStateEvent::Trigger(GameState newState, bool useDebug) {
  // If a listener answers InGame by triggering Win, the listeners after it get InGame with Win as
  // the old state.
  Listeners().Invoke(newState);
  if (useDebug && TesselManager::DebugMode()) {
    Engine::Debug::Log("New State => <color=White>" + std::string(ToString(newState)) +
                       "</Color> Old State => <color=White>" + std::string(ToString(Remembered())) + "</Color>");
  }
  Remembered() = newState;
}

}  // namespace Tessel::Core
