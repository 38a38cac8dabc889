#pragma once
// The named game-event bus: Trigger("LevelIsReady") calls OnGameEvent on every
// registered listener, synchronously, in registration order, on the caller's
// thread. One bus per runtime; the static calls reach the running one.
//
// Listeners are components (or interfaces components implement); the bus keeps
// a Ref, so a destroyed listener is skipped and forgotten. A listener is
// registered at most once. During a delivery a listener may register or
// unregister anything: one unregistered during the delivery is not called
// after that, one registered during it first hears the next trigger. Triggers
// from inside a listener are delivered at once (nested).
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Events/IGameEventListener.hpp"
#include "Engine/Scene/Ref.hpp"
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

  void Shutdown() override { _listeners.clear(); }

 private:
  static GameEventBus* Current();
  void Deliver(const std::string& eventName);
  void Forget(std::size_t index);
  void Compact();

  std::vector<Ref<IGameEventListener>> _listeners;  // an empty Ref: removed, compacted later
  int _deliveries = 0;                              // nesting depth of Deliver
};

}  // namespace Engine
