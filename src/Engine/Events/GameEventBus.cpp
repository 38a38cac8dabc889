/*
 * Keeps the one current bus behind the static calls and delivers event names to its listeners. The
 * constructor publishes the bus in g_current; with none, Trigger, Register and Unregister do
 * nothing and IsRegistered answers false.
 */
#include "Engine/Events/GameEventBus.hpp"

#include <memory>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {
namespace {

GameEventBus* g_current = nullptr;

[[maybe_unused]] const bool registered =
    RegisterSystem(90, [](Runtime& runtime) { return std::make_unique<GameEventBus>(runtime); });

}  // namespace

GameEventBus::GameEventBus(Runtime&) { g_current = this; }

GameEventBus::~GameEventBus() {
  // A bus made later may have replaced this one; its pointer must survive.
  if (g_current == this) g_current = nullptr;
}

GameEventBus* GameEventBus::Current() { return g_current; }

void GameEventBus::Trigger(std::string_view eventName) {
  if (GameEventBus* bus = Current()) bus->_listeners.Invoke(std::string(eventName));
}

void GameEventBus::Register(IGameEventListener* listener) {
  GameEventBus* bus = Current();
  if (!bus || !listener || IsRegistered(listener)) return;
  if (!Ref<IGameEventListener>(listener)) {
    Debug::LogWarning("Game event listeners must be components; this one is ignored");
    return;
  }
  // The lambda holds a bare pointer; the connection stored in the listener is what ends the calls
  // when it is destroyed.
  listener->_busRegistration.connection =
      bus->_listeners.Connect([listener](const std::string& eventName) { listener->OnGameEvent(eventName); });
}

void GameEventBus::Unregister(IGameEventListener* listener) {
  if (Current() && listener) listener->_busRegistration.connection.Disconnect();
}

bool GameEventBus::IsRegistered(const IGameEventListener* listener) {
  return Current() && listener && listener->_busRegistration.connection.Connected();
}

}  // namespace Engine
