/*
 * Passes each action to the listeners in one list shared by the whole program, within the Trigger
 * call itself.
 */
#include "Tessel/Core/GameActionEvent.hpp"

#include <string>

#include "Engine/Core/Log.hpp"
#include "Tessel/Core/ListenerList.hpp"
#include "Tessel/Core/TesselManager.hpp"

namespace Tessel::Core {

namespace {
ListenerList<IGameActionListener>& Listeners() {
  // Built on first use, so even a listener added during static initialisation finds a ready list.
  static ListenerList<IGameActionListener> listeners;
  return listeners;
}
}  // namespace

void GameActionEvent::Reset() { Listeners().Clear(); }
void GameActionEvent::AddListener(IGameActionListener* listener) { Listeners().Add(listener); }
void GameActionEvent::RemoveListener(IGameActionListener* listener) { Listeners().Remove(listener); }
bool GameActionEvent::HasListener(const IGameActionListener* listener) { return Listeners().Contains(listener); }
int GameActionEvent::ListenerCount() { return Listeners().Count(); }

void GameActionEvent::Trigger(GameAction action, bool useDebug) {
  // Listeners run before the log line, so an action that one of them triggers in turn is logged
  // ahead of this one.
  Listeners().ForEach([&](IGameActionListener& listener) { listener.OnGameAction(action); });
  if (useDebug && TesselManager::DebugMode())
    Engine::Debug::Log("Action => <color=White>" + std::string(ToString(action)) + "</Color>");
}

}  // namespace Tessel::Core
