// The start of the game, headless: from process start to the first frame of
// play (the splash's two frames: the bar empty, then full as Game is read and
// activated; then Game's first, which makes the level and prepares its
// stamps). Target: at most 250 ms pinned to one core.
//
// BM_StartupProcess runs the real quenlock binary of the build tree
// (--headless --frames 3); BM_StartupInstalled first installs this build with
// `cmake --install` into a temporary prefix and runs the installed game, which
// reads the assets installed beside it. Both time each run to the line "Ran 3
// frames" (the three frames done, before the game shuts down): loading the
// program and its libraries, the runtime, the kit's set-up and the frames;
// exit_ms is the time to the process's exit, shutting down included. /pinned:1
// runs the game on one core (as `taskset -c N`), /pinned:0 on every core.
// BM_StartupInProcess does the same steps inside this process and splits the
// time: the runtime and its services, the Splash scene with the kit's set-up,
// the splash's frames (which load Game), and Game's first frame.
// BM_StartupWindow runs the game of the build tree in its 540 x 960 window on
// a virtual X display (Xvfb, started once and left on every core) and times
// each run to the line "Level is Ready", written in the frame that makes
// level 1 and shows it: the window, the renderer, the audio device, the
// paced frames of the splash and the Game scene's first. Target: at most 250
// ms pinned to one core.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/GameBoot.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "ChildProcess.hpp"
#include "VirtualDisplay.hpp"
#include "game_play.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

std::filesystem::path TempFolder(const std::string& name) {
  const auto folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::filesystem::path SaveFolder() { return TempFolder("quenlock-bench-startup"); }

// Runs a program to its end with its output (stdout) in a pipe and stderr
// dropped; false when it cannot start or does not exit with status 0.
// `onOutput` sees everything read so far, as it comes.
template <typename OnOutput>
bool RunProgram(const std::vector<std::string>& args, OnOutput onOutput) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; !failed && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(n));
    onOutput(output);
  }
  close(pipeEnds[0]);
  int status = 0;
  return !failed && waitpid(pid, &status, 0) >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Times runs of `game` to its three frames (the iteration time) and to its exit.
void TimeStarts(benchmark::State& state, const std::string& game) {
  const GameBench::PinnedToOneCore pinned(state.range(0) != 0);  // the game inherits the core
  const std::string save = SaveFolder().string();
  double exitMs = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    Clock::time_point framesDone{};
    const bool ran = RunProgram({game, "--headless", "--frames", "3", "--save-dir", save}, [&](const std::string& out) {
      if (framesDone == Clock::time_point{} && out.find("Ran 3 frames") != std::string::npos) framesDone = Clock::now();
    });
    const auto end = Clock::now();
    if (!ran || framesDone == Clock::time_point{}) {
      state.SkipWithError(("quenlock did not run its three frames to its end: " + game).c_str());
      break;
    }
    state.SetIterationTime(Milliseconds(start, framesDone) / 1000.0);
    exitMs += Milliseconds(start, end);
  }
  state.counters["exit_ms"] = benchmark::Counter(exitMs, benchmark::Counter::kAvgIterations);
}

void BM_StartupProcess(benchmark::State& state) { TimeStarts(state, QUENLOCK_APP); }
BENCHMARK(BM_StartupProcess)->ArgName("pinned")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

void BM_StartupInstalled(benchmark::State& state) {
  const std::filesystem::path prefix = TempFolder("quenlock-bench-install");
  if (!RunProgram({QUENLOCK_CMAKE, "--install", QUENLOCK_BUILD_DIR, "--prefix", prefix.string()},
                  [](const std::string&) {})) {
    state.SkipWithError("cmake --install failed");
    return;
  }
  TimeStarts(state, (prefix / "bin" / "quenlock").string());
  std::filesystem::remove_all(prefix);
}
BENCHMARK(BM_StartupInstalled)->ArgName("pinned")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

void BM_StartupInProcess(benchmark::State& state) {
  const GameBench::PinnedToOneCore pinned(state.range(0) != 0);
  Engine::Debug::SetConsoleEnabled(false);
  Engine::LogCapture quiet;
  Engine::DataErrors errors(Engine::ProjectSettingsReader::kFileName);
  Engine::RuntimeOptions options;
  Engine::GameBoot::Prepare(QUENLOCK_ASSETS_DIR, options, errors);
  options.headless = true;
  options.saveDir = SaveFolder().string();
  double runtimeMs = 0, splashMs = 0, splashFrameMs = 0, gameFrameMs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto runtime = std::make_unique<Engine::Runtime>(options);
    const auto t1 = Clock::now();
    if (!Engine::GameBoot::LoadFirstScenes()) {
      state.SkipWithError("the first scene did not load");
      break;
    }
    const auto t2 = Clock::now();
    runtime->Frame();
    runtime->Frame();
    const auto t3 = Clock::now();
    runtime->Frame();
    const auto t4 = Clock::now();
    if (runtime->ActiveScene().Name() != "Game") {
      state.SkipWithError("the game scene was not reached in three frames");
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
BENCHMARK(BM_StartupInProcess)->ArgName("pinned")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartupWindow(benchmark::State& state) {
  using Quenlock::Testing::ChildProcess;
  using Quenlock::Testing::VirtualDisplay;
  if (!VirtualDisplay::CanRun("Xvfb")) {
    state.SkipWithError("Xvfb cannot run here (./dev installs the package xvfb)");
    return;
  }
  static VirtualDisplay display;  // one server for every run, started before any pinning
  if (!display.Running()) {
    state.SkipWithError(("Xvfb did not start a display: " + display.Why()).c_str());
    return;
  }
  const GameBench::PinnedToOneCore pinned(state.range(0) != 0);
  const std::string save = SaveFolder().string();
  double exitMs = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    ChildProcess game({QUENLOCK_APP, "--frames", "20", "--save-dir", save}, display.Environment());
    if (!game.ReadUntil("Level is Ready", 60)) {
      state.SkipWithError(("the game in a window did not make its level: " + game.Output()).c_str());
      break;
    }
    state.SetIterationTime(Milliseconds(start, Clock::now()) / 1000.0);
    if (game.Wait(60) != 0) {
      state.SkipWithError(("the game in a window did not end well: " + game.Output()).c_str());
      break;
    }
    exitMs += Milliseconds(start, Clock::now());
  }
  state.counters["exit_ms"] = benchmark::Counter(exitMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupWindow)->ArgName("pinned")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
