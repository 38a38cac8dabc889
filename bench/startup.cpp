// The start of the game, headless: from process start to the first frame of
// the Game scene (the splash frame, then Game's first). Target: under 300 ms.
//
// BM_StartupProcess runs the real quenlock binary (--headless --frames 2) and
// times it to its exit, so it includes loading the program, its libraries and
// shutting down. BM_StartupInProcess does the same steps inside this process
// and splits the time: the runtime and its services, the Splash scene with the
// kit's set-up, the splash frame (which loads Game), and Game's first frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Data/SceneManager.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

std::filesystem::path SaveFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "quenlock-bench-startup";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void BM_StartupProcess(benchmark::State& state) {
  const std::string save = SaveFolder().string();
  for (auto _ : state) {
    const char* argv[] = {QUENLOCK_APP, "--headless", "--frames", "2", "--save-dir", save.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, QUENLOCK_APP, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("quenlock did not run to its end");
      break;
    }
  }
}
BENCHMARK(BM_StartupProcess)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartupInProcess(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::LogCapture quiet;
  Engine::DataErrors errors("project.json");
  Engine::ProjectSettingsReader::Load(QUENLOCK_ASSETS_DIR, Engine::ProjectSettings::Current(), errors);
  const std::string save = SaveFolder().string();
  double runtimeMs = 0, splashMs = 0, splashFrameMs = 0, gameFrameMs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Engine::RuntimeOptions options;
    options.headless = true;
    options.assetsDir = QUENLOCK_ASSETS_DIR;
    options.saveDir = save;
    options.fixedDeltaTime = Engine::ProjectSettings::Current().fixedDeltaTime;
    auto runtime = std::make_unique<Engine::Runtime>(options);
    const auto t1 = Clock::now();
    if (!Engine::SceneManager::Get().LoadScene(0)) {
      state.SkipWithError("the first scene did not load");
      break;
    }
    const auto t2 = Clock::now();
    runtime->Frame();
    const auto t3 = Clock::now();
    runtime->Frame();
    const auto t4 = Clock::now();
    if (runtime->ActiveScene().Name() != "Game") {
      state.SkipWithError("the game scene was not reached in two frames");
      break;
    }
    runtime.reset();
    runtimeMs += Milliseconds(t0, t1);
    splashMs += Milliseconds(t1, t2);
    splashFrameMs += Milliseconds(t2, t3);
    gameFrameMs += Milliseconds(t3, t4);
  }
  const auto average = [&](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["runtime_ms"] = average(runtimeMs);
  state.counters["splash_scene_ms"] = average(splashMs);
  state.counters["splash_frame_ms"] = average(splashFrameMs);
  state.counters["game_frame_ms"] = average(gameFrameMs);
}
BENCHMARK(BM_StartupInProcess)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
