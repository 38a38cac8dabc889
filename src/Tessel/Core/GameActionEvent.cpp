/*
 * Sends each triggered action to the connected listeners through one process-wide event. A
 * listener carries its own connection, which AddListener fills in and which HasListener and
 * RemoveListener work on.
 */
#include "Tessel/Core/GameActionEvent.hpp"

#include <string>

#include "Engine/Core/Event.hpp"
#include "Engine/Core/Log.hpp"
#include "Tessel/Core/TesselManager.hpp"

namespace Tessel::Core {

namespace {
Engine::Event<GameAction>& Listeners() {
  // Built on first use, so a listener can be added at any point of start-up.
  static Engine::Event<GameAction> listeners;
  return listeners;
}
}  // namespace

void GameActionEvent::Reset() { Listeners().Clear(); }

void GameActionEvent::AddListener(IGameActionListener* listener) {
  if (!listener || HasListener(listener)) return;
  listener->_actionRegistration.connection =
      Listeners().Connect([listener](GameAction action) { listener->OnGameAction(action); });
}

void GameActionEvent::RemoveListener(IGameActionListener* listener) {
  if (listener) listener->_actionRegistration.connection.Disconnect();
}

bool GameActionEvent::HasListener(const IGameActionListener* listener) {
  return listener && listener->_actionRegistration.connection.Connected();
}

int GameActionEvent::ListenerCount() { return static_cast<int>(Listeners().ListenerCount()); }

void GameActionEvent::Trigger(GameAction action, bool useDebug) {
  // The listeners run before the log line, so an action triggered by a listener is logged ahead of
  // this one.
  Listeners().Invoke(action);
  if (useDebug && TesselManager::DebugMode())
    Engine::Debug::Log("Action => <color=White>" + std::string(ToString(action)) + "</Color>");
}

}  // namespace Tessel::Core
