// The memory the game keeps over a run of all 30 levels, headless: the game
// booted as `quenlock --headless` boots it, on level 1; each level is started
// by a drag, played with 200 balls (so its stamps, colliders, picture uploads
// and power-ups all run) until it is over or for ten seconds of game time,
// and the next is opened from the level list, as the win menu's Next does.
//
// Counters: after_level3_mb and after_level30_mb, the resident size once
// those levels are played; growth_pct, how much the second is over the first
// (target: within 10 %); peak_mb, the most the process was ever resident
// (target: at most 200 MB). LEVEL_MEMORY_LIST=1 lists the size after each level.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "game_boot.hpp"
#include "game_play.hpp"

namespace {

constexpr int kLevels = 30;
constexpr std::size_t kBalls = 200;
constexpr int kMostFramesToWait = 600;
constexpr int kMostPlayFrames = 600;

// Runs frames until the level `number` waits for its drag; false when it does not come.
bool ReachLevel(Engine::Runtime& runtime, int number) {
  for (int frame = 0; frame < kMostFramesToWait && !GameBench::LevelWaiting(number); ++frame) runtime.Frame();
  return GameBench::LevelWaiting(number);
}

void BM_MemoryOver30Levels(benchmark::State& state) {
  Engine::LogCapture quiet;
  for (auto _ : state) {
    auto runtime = GameBench::BootHeadless();
    std::mt19937 random(5);
    std::vector<double> after;
    for (int level = 1; level <= kLevels; ++level) {
      if (level > 1) {
        auto& manager = *Tessel::Modules::LevelsSystem::LevelsManager::Instance();
        manager.OpenCustomLevel(manager.GetAllLevels()->at(static_cast<std::size_t>(level - 1)));
      }
      if (!ReachLevel(*runtime, level)) {
        state.SkipWithError(("level " + std::to_string(level) + " did not come up").c_str());
        return;
      }
      GameBench::StartByDrag(*runtime);
      GameBench::FillBalls(kBalls, random);
      for (int frame = 0; frame < kMostPlayFrames && GameBench::InPlay(); ++frame) runtime->Frame();
      after.push_back(GameBench::ResidentMegabytes());
      if (std::getenv("LEVEL_MEMORY_LIST")) std::fprintf(stderr, "after level %d: %.1f MB\n", level, after.back());
    }
    state.counters["after_level3_mb"] = after[2];
    state.counters["after_level30_mb"] = after.back();
    state.counters["growth_pct"] = 100.0 * (after.back() - after[2]) / after[2];
    state.counters["peak_mb"] = GameBench::PeakResidentMegabytes();
    runtime.reset();
    Tessel::Core::GameStateEvent::Reset();
    Tessel::Core::GameActionEvent::Reset();
  }
}
// One run: the peak is the process's, so a second run would only repeat it.
BENCHMARK(BM_MemoryOver30Levels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
