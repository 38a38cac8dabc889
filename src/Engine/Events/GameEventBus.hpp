#pragma once
// The named game-event bus: Trigger("LevelIsReady") calls OnGameEvent on every
// registered listener, synchronously, in registration order, on the caller's
// thread. One bus per runtime; the static calls reach the running one.
//
// Listeners are components (or interfaces components implement). A listener
// keeps its own registration (an Engine::Connection), so one that is destroyed
// is never called. A listener is registered at most once. During a delivery a
// listener may register or unregister anything: one unregistered during the
// delivery is not called after that, one registered during it first hears the
// next trigger. Triggers from inside a listener are delivered at once (nested).
#include <string>
#include <string_view>

#include "Engine/Core/Event.hpp"
#include "Engine/Events/IGameEventListener.hpp"
#include "Engine/Scene/RuntimeSystem.hpp"

namespace Engine {

class GameEventBus : public RuntimeSystem {
 public:
  explicit GameEventBus(Runtime&);
  ~GameEventBus() override;

  static void Trigger(std::string_view eventName);
  // A listener not implemented by a component is refused with a warning.
  static void Register(IGameEventListener* listener);
  static void Unregister(IGameEventListener* listener);
  static bool IsRegistered(const IGameEventListener* listener);

  void Shutdown() override { _listeners.Clear(); }

 private:
  static GameEventBus* Current();

  Event<const std::string&> _listeners;
};

}  // namespace Engine
