#pragma once
// A scene load in progress (SceneManager::LoadSceneAsync). Progress rises to
// 0.9 while the file is read and parsed off the main thread; 0.9 means only
// activation remains, which happens at a frame boundary; then IsDone. A load
// that fails (missing or broken scene) is done too, without success. While
// activation is held the load stops at 0.9 (loads queued after it wait too).
#include <atomic>
#include <memory>
#include <string>

#include "Engine/Scene/Routine.hpp"

namespace Engine {

enum class LoadSceneMode { Single };
const char* ToString(LoadSceneMode mode);

class SceneLoad {
 public:
  struct State {
    std::string sceneName;
    int buildIndex = -1;
    std::atomic<float> progress{0.0f};
    bool activationAllowed = true;
    bool done = false;
    bool succeeded = false;
  };

  SceneLoad() = default;
  explicit SceneLoad(std::shared_ptr<State> state) : _state(std::move(state)) {}

  float Progress() const { return _state ? _state->progress.load() : 0.0f; }
  bool IsDone() const { return _state && _state->done; }
  bool Succeeded() const { return _state && _state->succeeded; }
  const std::string& SceneName() const;
  int BuildIndex() const { return _state ? _state->buildIndex : -1; }
  // Holds the activation (false) until allowed again; main thread only.
  void AllowActivation(bool allowed) {
    if (_state) _state->activationAllowed = allowed;
  }
  // co_await load; in a routine resumes once the load is done.
  Wait operator co_await() const;

 private:
  std::shared_ptr<State> _state;
};

}  // namespace Engine
