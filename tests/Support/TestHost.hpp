#pragma once
// A fresh runtime for one test: headless, fixed frame time, seeded random and a
// captured log that stays off the console.
#include <memory>
#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine::Testing {

class TestHost {
 public:
  explicit TestHost(RuntimeOptions options = DefaultOptions());
  ~TestHost();

  static RuntimeOptions DefaultOptions();

  Runtime& runtime() { return *_runtime; }
  LogCapture& log() { return _log; }
  // Runs n frames of the fixed frame time.
  void Frames(int n = 1);
  GameObject* Create(std::string name, GameObject* parent = nullptr);

 private:
  LogCapture _log;
  std::unique_ptr<Runtime> _runtime;
};

}  // namespace Engine::Testing
