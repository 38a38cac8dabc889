// The loading of a level, as the level select asks for it: from the request
// (LevelsManager::OpenCustomLevel) to the end of the first frame of the new
// level, frames run back to back, headless. Each iteration asks for the next
// level (2, 3, ... 30), each with its own 1024 x 1024 picture, in the game
// booted on level 1 as a player's game is. Nothing is warmed that the game
// does not warm itself. /pinned:1 runs it all on one core (as `taskset -c N`:
// a phone's slow core, nothing prepared on the other cores), /pinned:0 free.
//
// The time is the work of every frame in between: the loading cover's frames
// (it rises for 0.5 s of game time before the load) and the frame that loads
// the Game scene and makes the level, with its picture and its bricks, and
// the frame after it, in which the level prepares its stamps (a level whose
// picture needs stamps of a size no level before it needed pays for them
// there; later ones find them ready). Counters:
// load_frame_ms and load_frame_max_ms, the slowest frame of a load (the one a
// player sees as a hitch under the cover), median and worst over the loads
// (target: at most 100 ms); worst_ms, the slowest whole load; frames, the
// frames a load takes. Stamp shapes are shared for a process's life: the run
// after the first finds every size ready, so for the free figure with
// first-time sizes run --benchmark_filter=BM_LevelLoad/pinned:0 alone.
// LEVEL_LOAD_FRAMES=1 lists every frame's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "game_boot.hpp"
#include "game_play.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

namespace {

using GameBench::Clock;
using GameBench::LevelWaiting;
using GameBench::Milliseconds;
constexpr int kLevels = 30;
constexpr int kMostFrames = 600;

void BM_LevelLoad(benchmark::State& state) {
  const GameBench::PinnedToOneCore pinned(state.range(0) != 0);
  Engine::LogCapture quiet;
  auto runtime = GameBench::BootHeadless();
  for (int frame = 0; frame < kMostFrames && !LevelWaiting(1); ++frame) runtime->Frame();
  if (!LevelWaiting(1)) {
    state.SkipWithError("the game did not come up on level 1");
    return;
  }
  runtime->Frame();  // level 1 prepares its stamps
  std::vector<double> loadFrames, loads;
  int level = 1, frames = 0, shown = -1;
  for (auto _ : state) {
    ++level;
    auto& manager = *Tessel::Modules::LevelsSystem::LevelsManager::Instance();
    const auto start = Clock::now();
    manager.OpenCustomLevel(manager.GetAllLevels()->at(static_cast<std::size_t>(level - 1)));
    double slowest = 0.0;
    // Up to the level's first frame, and the one after it, which prepares its stamps.
    for (frames = 0, shown = -1; frames < kMostFrames && (shown < 0 || frames <= shown + 1); ++frames) {
      const auto begin = Clock::now();
      runtime->Frame();
      const double ms = Milliseconds(Clock::now() - begin);
      slowest = std::max(slowest, ms);
      if (shown < 0 && LevelWaiting(level)) shown = frames;
      if (std::getenv("LEVEL_LOAD_FRAMES")) std::fprintf(stderr, "level %d frame %d: %.2f ms\n", level, frames, ms);
    }
    const double total = Milliseconds(Clock::now() - start);
    if (!LevelWaiting(level)) {
      state.SkipWithError(("level " + std::to_string(level) + " did not come up").c_str());
      break;
    }
    state.SetIterationTime(total / 1000.0);
    loads.push_back(total);
    loadFrames.push_back(slowest);
  }
  runtime.reset();
  Tessel::Core::GameStateEvent::Reset();
  Tessel::Core::GameActionEvent::Reset();
  if (loads.empty()) return;
  std::sort(loadFrames.begin(), loadFrames.end());
  state.counters["load_frame_ms"] = loadFrames[loadFrames.size() / 2];
  state.counters["load_frame_max_ms"] = loadFrames.back();
  state.counters["worst_ms"] = *std::max_element(loads.begin(), loads.end());
  state.counters["frames"] = frames;
}
BENCHMARK(BM_LevelLoad)->ArgName("pinned")->Arg(1)->Arg(0)->Iterations(kLevels - 1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
