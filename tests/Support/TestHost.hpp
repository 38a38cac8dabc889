#pragma once
// A fresh runtime for one test: headless, fixed frame time, seeded random and a
// captured log that stays off the console.
#include <memory>
#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "QuietConsole.hpp"

namespace Engine::Testing {

class TestHost {
 public:
  explicit TestHost(RuntimeOptions options = DefaultOptions());
  ~TestHost();

  static RuntimeOptions DefaultOptions();
  // The default options for the real game on assetsDir, as the app boots it
  // (GameBoot::Prepare: the project's settings read); a project with errors
  // fails the test.
  static RuntimeOptions GameOptions(const std::string& assetsDir = QUENLOCK_ASSETS_DIR);

  Runtime& runtime() { return *_runtime; }
  LogCapture& log() { return _log; }
  // Runs n frames of the fixed frame time.
  void Frames(int n = 1);
  GameObject* Create(std::string name, GameObject* parent = nullptr);

 private:
  QuietConsole _quiet;
  LogCapture _log;
  std::unique_ptr<Runtime> _runtime;
};

}  // namespace Engine::Testing
