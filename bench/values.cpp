// The Game scene's HUD and sound service under load, on the real scenes.
//
// Targets:
// - the HUD with the score changing 500 times in one frame (597 balls hitting
//   bricks) costs under 0.3 ms per frame more than the same frame unchanged
//   (counter hud_ms): the label takes the text 500 times but lays it out and
//   draws it once;
// - 200 effect plays requested in one frame (a three-ball burst) do not stall
//   it (counter burst_ms, the extra cost of the frame): the effects source
//   starts at most its 16 voices in a frame and drops the rest;
// - the sounds of 500 ball contacts in one frame (hundreds of balls on the
//   walls) cost next to nothing: under 0.05 ms for the calls (counter calls_ms),
//   the frame's voices being full or the sound held back by its minInterval.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"
#include "game_boot.hpp"

namespace {
using Clock = std::chrono::steady_clock;

// A runtime that has booted the kit and shows the Game scene.
std::unique_ptr<Engine::Runtime> BootToGame() {
  auto runtime = GameBench::BootHeadless();
  for (int i = 0; i < 600 && runtime->ActiveScene().Name() != "Game"; ++i) runtime->Frame();
  for (int i = 0; i < 10; ++i) runtime->Frame();
  return runtime;
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Times pairs of frames, one plain and one after `load`, and reports both and their difference.
template <typename Load>
void PairedFrames(benchmark::State& state, Engine::Runtime& runtime, const char* extra, Load load) {
  double plain = 0.0, loaded = 0.0, calls = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    runtime.Frame();
    const auto t1 = Clock::now();
    load();
    const auto t2 = Clock::now();
    runtime.Frame();
    const auto t3 = Clock::now();
    plain += Milliseconds(t1 - t0);
    calls += Milliseconds(t2 - t1);
    loaded += Milliseconds(t3 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["plain_ms"] = plain / n;
  state.counters["loaded_ms"] = loaded / n;
  state.counters["calls_ms"] = calls / n;  // the requests alone, before the frame
  state.counters[extra] = (loaded - plain) / n;
}

void BM_HudScoreChanging500TimesAFrame(benchmark::State& state) {
  auto runtime = BootToGame();
  Tessel::Modules::ScoreSystem::ScoreData* score = Tessel::Modules::ScoreSystem::ScoreManager::Instance()->MainScore();
  PairedFrames(state, *runtime, "hud_ms", [score] {
    for (int i = 0; i < 500; ++i) score->Add(10);
  });
}
BENCHMARK(BM_HudScoreChanging500TimesAFrame)->Unit(benchmark::kMillisecond);

void BM_SoundBurstOf200PlaysInAFrame(benchmark::State& state) {
  auto runtime = BootToGame();
  Tessel::Modules::SoundSystem::SoundManager* sounds = Tessel::Modules::SoundSystem::SoundManager::Instance();
  PairedFrames(state, *runtime, "burst_ms", [sounds] {
    for (int i = 0; i < 200; ++i) sounds->TryPlay("Hit");
  });
}
BENCHMARK(BM_SoundBurstOf200PlaysInAFrame)->Unit(benchmark::kMillisecond);

void BM_WallContactSoundsOf500BallsInAFrame(benchmark::State& state) {
  auto runtime = BootToGame();
  const Quenlock::BallSystem::BallManager* balls = Quenlock::BallSystem::BallManager::Instance();
  Engine::GameObject wall("Wall");
  wall.SetLayer(Engine::ProjectSettings::Current().LayerIndex("Wall"));
  PairedFrames(state, *runtime, "contacts_ms", [balls, &wall] {
    for (int i = 0; i < 500; ++i) balls->PlayContactFeedbacks(wall, false, false);
  });
}
BENCHMARK(BM_WallContactSoundsOf500BallsInAFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
