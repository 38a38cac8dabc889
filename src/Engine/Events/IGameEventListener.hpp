#pragma once
// Hears the named game events of the GameEventBus. Implemented by components.
#include <string>

namespace Engine {

class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnGameEvent(const std::string& eventName) = 0;
};

}  // namespace Engine
