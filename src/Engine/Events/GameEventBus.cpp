/*
 * Delivers named events through a list of weak slots owned by the current bus. The static calls
 * look that bus up and do nothing without one. Removal empties a slot, and Compact erases empty
 * slots once no delivery is running, so Deliver can index the list while listeners change it.
 */
#include "Engine/Events/GameEventBus.hpp"

#include <algorithm>
#include <memory>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {
namespace {

GameEventBus* g_current = nullptr;

[[maybe_unused]] const bool registered =
    RegisterSystem(90, [](Runtime& runtime) { return std::make_unique<GameEventBus>(runtime); });

}  // namespace

GameEventBus::GameEventBus(Runtime&) { g_current = this; }

GameEventBus::~GameEventBus() {
  // A newer bus may have taken over the pointer; its registration must survive this one's end.
  if (g_current == this) g_current = nullptr;
}

GameEventBus* GameEventBus::Current() { return g_current; }

void GameEventBus::Trigger(std::string_view eventName) {
  if (GameEventBus* bus = Current()) bus->Deliver(std::string(eventName));
}

void GameEventBus::Register(IGameEventListener* listener) {
  GameEventBus* bus = Current();
  if (!bus || !listener || IsRegistered(listener)) return;
  Ref<IGameEventListener> ref(listener);
  if (!ref) {
    Debug::LogWarning("Game event listeners must be components; this one is ignored");
    return;
  }
  bus->_listeners.push_back(ref);
}

void GameEventBus::Unregister(IGameEventListener* listener) {
  GameEventBus* bus = Current();
  if (!bus || !listener) return;
  for (std::size_t i = 0; i < bus->_listeners.size(); ++i)
    if (bus->_listeners[i].Get() == listener) bus->Forget(i);
}

bool GameEventBus::IsRegistered(const IGameEventListener* listener) {
  GameEventBus* bus = Current();
  return bus && listener &&
         std::any_of(bus->_listeners.begin(), bus->_listeners.end(),
                     [&](const Ref<IGameEventListener>& ref) { return ref.Get() == listener; });
}

// Walks by index over the listeners present when the trigger began; removals
// only empty a slot, so indices stay valid until the outermost delivery ends.
void GameEventBus::Deliver(const std::string& eventName) {
  // Fixed before the first call: with 3 listeners, a fourth added by one of them is not reached
  // until the next trigger.
  const std::size_t count = _listeners.size();
  ++_deliveries;
  for (std::size_t i = 0; i < count; ++i)
    if (IGameEventListener* listener = _listeners[i].Get()) listener->OnGameEvent(eventName);
  --_deliveries;
  // After a nested trigger the depth drops from 2 to 1 and nothing is erased; the outer delivery
  // brings it to 0 and compacts.
  Compact();
}

void GameEventBus::Forget(std::size_t index) {
  _listeners[index].Reset();
  Compact();
}

void GameEventBus::Compact() {
  if (_deliveries > 0) return;
  std::erase_if(_listeners, [](const Ref<IGameEventListener>& ref) { return !ref; });
}

}  // namespace Engine
