#pragma once
// The real game booted as `quenlock --headless` boots it, for the benchmarks
// that time the Game scene: the project's settings read from the assets, a
// quiet headless runtime with the project's frame time and an in-memory save,
// and build scene 0 loaded (it boots the kit and opens Game).
#include <memory>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/GameBoot.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace GameBench {

inline std::unique_ptr<Engine::Runtime> BootHeadless() {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::DataErrors errors(Engine::ProjectSettingsReader::kFileName);
  Engine::RuntimeOptions options;
  Engine::GameBoot::Prepare(QUENLOCK_ASSETS_DIR, options, errors);
  options.headless = true;
  options.saveDir = ":memory:";
  auto runtime = std::make_unique<Engine::Runtime>(options);
  Engine::GameBoot::LoadFirstScenes();
  return runtime;
}

}  // namespace GameBench
