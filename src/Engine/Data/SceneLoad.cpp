/*
 * Gives a load without state an empty name and lets awaiting it finish at once; an awaited load's
 * state is kept alive by the condition's own pointer.
 */
#include "Engine/Data/SceneLoad.hpp"

namespace Engine {

const char* ToString(LoadSceneMode mode) {
  switch (mode) {
    case LoadSceneMode::Single: return "Single";
  }
  return "Unknown";
}

const std::string& SceneLoad::SceneName() const {
  static const std::string none;
  return _state ? _state->sceneName : none;
}

Wait SceneLoad::operator co_await() const {
  std::shared_ptr<State> state = _state;
  return WaitUntil([state] { return !state || state->done; });
}

}  // namespace Engine
