#include "Tessel/Core/GameStateEvent.hpp"

#include <string>

#include "Engine/Core/Log.hpp"
#include "Tessel/Core/ListenerList.hpp"
#include "Tessel/Core/TesselManager.hpp"

namespace Tessel::Core {

namespace {

// Function-local statics: the lists exist (empty) from their first use.
ListenerList<IGameStateListener>& Listeners() {
  static ListenerList<IGameStateListener> listeners;
  return listeners;
}

GameState& Remembered() {
  static GameState oldState = GameState::None;
  return oldState;
}

}  // namespace

void GameStateEvent::Reset() {
  Listeners().Clear();
  Remembered() = GameState::None;
}

void GameStateEvent::AddListener(IGameStateListener* listener) { Listeners().Add(listener); }
void GameStateEvent::RemoveListener(IGameStateListener* listener) { Listeners().Remove(listener); }
bool GameStateEvent::HasListener(const IGameStateListener* listener) { return Listeners().Contains(listener); }
int GameStateEvent::ListenerCount() { return Listeners().Count(); }
GameState GameStateEvent::OldState() { return Remembered(); }

void GameStateEvent::Trigger(GameState newState, bool useDebug) {
  // The old state is read at each call: a nested broadcast changes it for the
  // listeners that follow.
  Listeners().ForEach([&](IGameStateListener& listener) { listener.OnGameStateChanged(newState, Remembered()); });
  if (useDebug && TesselManager::DebugMode()) {
    Engine::Debug::Log("New State => <color=White>" + std::string(ToString(newState)) +
                       "</Color> Old State => <color=White>" + std::string(ToString(Remembered())) + "</Color>");
  }
  Remembered() = newState;
}

}  // namespace Tessel::Core
