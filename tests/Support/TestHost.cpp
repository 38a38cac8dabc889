/*
 * Sets up and steps a runtime whose seed and frame time are fixed, so that runs can be repeated;
 * callers take a set of options, adjust single fields and pass them to the constructor.
 */
#include "TestHost.hpp"

#include <gtest/gtest.h>

#include "Engine/Data/GameBoot.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"

namespace Engine::Testing {

RuntimeOptions TestHost::DefaultOptions() {
  RuntimeOptions options;
  options.headless = true;
  options.frameTime = 1.0f / 60.0f;
  options.seed = 7;
  options.assetsDir = QUENLOCK_ASSETS_DIR;
  options.saveDir = ":memory:";
  return options;
}

RuntimeOptions TestHost::GameOptions(const std::string& assetsDir) {
  RuntimeOptions options = DefaultOptions();
  DataErrors errors(ProjectSettingsReader::kFileName);
  // ADD_FAILURE marks the test as failed without returning, so the caller still gets options.
  if (!GameBoot::Prepare(assetsDir, options, errors)) ADD_FAILURE() << "the project of " << assetsDir << " has errors";
  return options;
}

// The quiet console and the log capture are declared before _runtime, so they already work while
// it starts.
TestHost::TestHost(RuntimeOptions options) : _runtime(std::make_unique<Runtime>(std::move(options))) {}

TestHost::~TestHost() = default;

void TestHost::Frames(int n) {
  for (int i = 0; i < n; ++i) _runtime->Frame();
}

GameObject* TestHost::Create(std::string name, GameObject* parent) {
  return GameObject::Create(std::move(name), parent);
}

}  // namespace Engine::Testing
