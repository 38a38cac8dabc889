// The first second of play of the real Game scene with 597 balls: the splash
// boots the kit and opens level 1, the level prepares its stamps in the
// frame after its first (a drag cannot start it sooner), the game starts and
// Space triples 199 balls at once in the first timed frame, as a player's
// press does. Nothing is warmed that the game does
// not warm itself: one start per process (stamp shapes are shared for a
// process's life, so a second start would find them ready), and the figures
// are the slowest and the median of the 60 frames from the tripling on, how
// many took over 8 ms, and the time the level spent preparing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Random.hpp"
#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/GameBoot.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Tessel/Core/GameManager.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool LevelWaiting() {
  const Quenlock::Core::LevelManager* levels = Quenlock::Core::LevelManager::Instance();
  const Tessel::Core::GameManager* game = Tessel::Core::GameManager::Instance();
  return levels && levels->CurrentLevel() && game && game->CurrentState() == Tessel::Core::GameState::PreGame;
}

// "Stamps prepared for Picture in 12.3 ms"
double PreparedMilliseconds(const Engine::LogCapture& log) {
  for (const Engine::LogEntry& entry : log.Entries())
    if (entry.message.starts_with("Stamps prepared for ")) {
      const std::size_t at = entry.message.rfind(" in ");
      return std::stod(entry.message.substr(at + 4));
    }
  return -1.0;
}

void BM_FirstSecondAt597Balls(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::DataErrors errors(Engine::ProjectSettingsReader::kFileName);
  Engine::RuntimeOptions options;
  Engine::GameBoot::Prepare(QUENLOCK_ASSETS_DIR, options, errors);
  options.headless = true;
  options.saveDir = ":memory:";
  std::vector<double> slowest, medians, loads, prepared;
  int over = 0;
  for (auto _ : state) {
    Engine::LogCapture log;
    Engine::Runtime runtime(options);
    Engine::GameBoot::LoadFirstScenes();
    double levelFrame = 0.0;
    for (int frame = 0; frame < 900 && !LevelWaiting(); ++frame) {
      const auto begin = Clock::now();
      runtime.Frame();
      levelFrame = Milliseconds(Clock::now() - begin);  // the frame that made the level is the last one
    }
    if (!LevelWaiting()) {
      state.SkipWithError("the Game scene did not come up");
      return;
    }
    // The player sees the level before a drag can start it: the level
    // prepares its stamps in the frame after its first.
    for (int frame = 0; frame < 10 && PreparedMilliseconds(log) < 0.0; ++frame) runtime.Frame();
    Quenlock::Core::LevelManager::Instance()->StartGame();
    auto& balls = *Quenlock::BallSystem::BallManager::Instance();
    Engine::Random::InitState(7);  // the same field each run, however many frames the loading took
    // 199 balls in play, spread over the open field below the picture, flying up.
    for (int i = 0; i < 198; ++i) {
      const glm::vec3 at(Engine::Random::Range(-4.0f, 4.0f), Engine::Random::Range(-6.0f, -1.5f), 0.0f);
      Quenlock::BallSystem::Ball* ball = balls.SpawnBall(at);
      const float angle = Engine::Random::Range(0.3f, 2.8f);
      ball->Shoot({10.0f * std::cos(angle), 10.0f * std::sin(angle)});
    }
    // Space triples the balls in the first timed frame, as a player's press does.
    auto keys = std::make_unique<Engine::ScriptedInput>();
    Engine::ScriptedInput& presses = *keys;
    Engine::Input::Current()->SetBackend(std::move(keys));
    presses.Queue({Engine::InputEvent::Type::KeyDown, 0, 0, {}, true, Engine::Key::Space});
    std::vector<double> frames;
    for (int frame = 0; frame < 60; ++frame) {
      const auto begin = Clock::now();
      runtime.Frame();
      frames.push_back(Milliseconds(Clock::now() - begin));
      if (frame > 0) continue;
      presses.Queue({Engine::InputEvent::Type::KeyUp, 0, 0, {}, true, Engine::Key::Space});
      if (balls.AllBallsInScene().size() != 597) {
        state.SkipWithError(("Space made " + std::to_string(balls.AllBallsInScene().size()) + " balls, not 597").c_str());
        return;
      }
    }
    over += static_cast<int>(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 8.0; }));
    std::sort(frames.begin(), frames.end());
    slowest.push_back(frames.back());
    medians.push_back(frames[frames.size() / 2]);
    loads.push_back(levelFrame);
    prepared.push_back(PreparedMilliseconds(log));
    state.counters["balls"] = double(balls.AllBallsInScene().size());
  }
  state.counters["slowest_frame_ms"] = *std::max_element(slowest.begin(), slowest.end());
  state.counters["median_frame_ms"] = medians[medians.size() / 2];
  state.counters["level_load_frame_ms"] = loads.front();
  state.counters["stamps_prepared_ms"] = prepared.front();
  state.counters["frames_over_8ms"] = over;
  state.counters["target_slowest_ms"] = 8.0;
}
// One whole start: a level load and a second of play.
BENCHMARK(BM_FirstSecondAt597Balls)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
