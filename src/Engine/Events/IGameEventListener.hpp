#pragma once
// Hears the named game events of the GameEventBus. Implemented by components.
// The registration is kept inside the listener and goes with it.
#include <string>

#include "Engine/Core/Event.hpp"

namespace Engine {

class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnGameEvent(const std::string& eventName) = 0;

 private:
  friend class GameEventBus;
  OwnConnection _busRegistration;
};

}  // namespace Engine
