// The real Game scene at its busiest: the mixed starter level (level 3:
// bricks, solid bricks, bombs and a picture) with 597 balls in play, booted
// from the first scene as the game boots, drawn offscreen at 540 x 960. The
// frame is everything the game does: components, contact dispatch to the
// hittables, stamps, collider rebuilds, texture upload and drawing.
//
// Nothing is warmed that the game does not warm itself: the level's stamp
// shapes are prepared by the level's own loading.
//
// 597 balls win the level within a second, so the benchmark goes in rounds:
// the level is opened from the level list (untimed), started, filled to 597
// balls, and every frame is timed until the level is over (the frames of
// play, the one that ends it among them), then the second after the win (the
// win menu rising over 597 balls still in flight), and the level is opened
// again. The first frame of a round, the first step of 597 new balls, is
// played untimed: balls of play are never all new at once.
//
// BM_GameFrame: play_median_ms and play_p95_ms over the frames of play
// (target: median under 4 ms), play_frames, how many were timed;
// after_win_median_ms and after_win_max_ms over the frames after a win
// (target: at most 3 ms); rss_mb, the resident size with the 597 balls in play.
// /window:0 draws every frame whole, as offscreen; /window:1 as a window that
// draws into a surface of its own does (unchanged parts are not drawn again).
// BM_PhysicsOverBare: our physics step with its contact dispatch through the
// game's components, against bare Box2D stepping a copy of the same bodies,
// step by step in turn, both worlds warm: each round copies the bodies and
// steps both worlds untimed before it times them (target: ratio at most 1.5).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/GameBoot.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Physics/Physics2D.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Quenlock/Player/Paddle.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/Modules/SceneLoaderSystem/SceneLoader.hpp"
#include "game_play.hpp"

namespace {

using GameBench::Milliseconds;
using GameBench::MillisecondsOf;

constexpr std::size_t kBalls = 597;
constexpr int kMixedLevel = 3;
constexpr int kRounds = 40;
constexpr int kAfterWinFrames = 60;
constexpr int kMostPlayFrames = 600;
constexpr int kComparedSteps = 300;
constexpr int kRoundSteps = 60;
constexpr int kWarmSteps = 10;

// The game booted on the mixed level, its first ball released by a drag,
// and 597 balls flying every way in the lower field.
class GameAt597 {
 public:
  GameAt597() {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::DataErrors errors(Engine::ProjectSettingsReader::kFileName);
    Engine::RuntimeOptions options;
    Engine::GameBoot::Prepare(QUENLOCK_ASSETS_DIR, options, errors);
    options.saveDir = ":memory:";
    _runtime = std::make_unique<Engine::Runtime>(options);
    Engine::Debug::AddSink(&_quiet);
    Engine::SaveStore::SetInt(Tessel::Modules::LevelsSystem::LevelsManager::CurrentLevelKey, kMixedLevel);
    Engine::GameBoot::LoadFirstScenes();
    for (int i = 0; i < 60 && !LevelMade(); ++i) _runtime->Frame();
    loadSeconds = Engine::Time::UnscaledTimeSinceStart();
    GameBench::StartByDrag(*_runtime);
    FillBalls();
  }
  // The mixed level opened again from the level list once it is over, started and filled.
  void Replay() {
    using Tessel::Modules::LevelsSystem::LevelsManager;
    const Tessel::Core::GameManager* ended = Tessel::Core::GameManager::Instance();
    LevelsManager& levels = *LevelsManager::Instance();
    levels.OpenCustomLevel(levels.GetAllLevels()->at(kMixedLevel - 1));
    auto* loader = Tessel::Modules::SceneLoaderSystem::SceneLoader::Instance();
    for (int i = 0; i < 600 && !(Tessel::Core::GameManager::Instance() != ended && GameBench::LevelWaiting(kMixedLevel) &&
                                 !loader->IsTransitioning());
         ++i)
      _runtime->Frame();
    GameBench::StartByDrag(*_runtime);
    FillBalls();
  }
  ~GameAt597() {
    _runtime.reset();
    Engine::Debug::RemoveSink(&_quiet);
    Tessel::Core::GameStateEvent::Reset();
    Tessel::Core::GameActionEvent::Reset();
  }

  bool Ready() const {
    return LevelMade() && Quenlock::Core::LevelManager::Instance()->CurrentLevel()->GameObject().Name() ==
                              "Level" + std::to_string(kMixedLevel) &&
           GameBench::InPlay() && BallsInPlay() == kBalls;
  }
  std::string Problem() const {
    if (!LevelMade()) return "no level was made";
    return "on " + Quenlock::Core::LevelManager::Instance()->CurrentLevel()->GameObject().Name() + " in state " +
           std::string(Tessel::Core::ToString(Tessel::Core::GameManager::Instance()->CurrentState())) + " with " +
           std::to_string(BallsInPlay()) + " balls";
  }
  static std::size_t BallsInPlay() { return Quenlock::BallSystem::BallManager::Instance()->AllBallsInScene().size(); }
  void Frame() { _runtime->Frame(); }
  void FillBalls() { GameBench::FillBalls(kBalls, _random); }
  Engine::Runtime& Runtime() { return *_runtime; }

  double loadSeconds = 0.0;

 private:
  // The log is kept off the console and dropped: 597 balls write many lines.
  struct Quiet : Engine::ILogSink {
    void Write(const Engine::LogEntry&) override {}
  } _quiet;

  static bool LevelMade() {
    return Quenlock::Core::LevelManager::Instance() && Quenlock::Core::LevelManager::Instance()->CurrentLevel();
  }

  std::unique_ptr<Engine::Runtime> _runtime;
  std::mt19937 _random{11};
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}
double Percentile95(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() * 95 / 100];
}

void BM_GameFrame(benchmark::State& state) {
  GameAt597 game;
  if (!game.Ready()) {
    state.SkipWithError(game.Problem().c_str());
    return;
  }
  // /window:1 draws as a window does: each frame's drawing kept and compared
  // with the frame before, drawn only where it changed.
  Engine::Renderer::Current()->SetSkipsUnchangedFrames(state.range(0) != 0);
  std::vector<double> play, afterWin;
  double rss = 0.0;
  for (auto _ : state) {
    game.Frame();  // the first step of 597 new balls
    double round = 0.0;
    for (int frame = 0; frame < kMostPlayFrames && GameBench::InPlay(); ++frame) {
      game.FillBalls();  // balls lost past the paddle come back, so 597 stay in play
      play.push_back(MillisecondsOf([&] { game.Frame(); }));
      round += play.back();
      rss = std::max(rss, GameBench::ResidentMegabytes());
    }
    for (int frame = 0; frame < kAfterWinFrames; ++frame) {
      afterWin.push_back(MillisecondsOf([&] { game.Frame(); }));
      round += afterWin.back();
      if (std::getenv("GAME_FRAME_LIST")) std::fprintf(stderr, "after win frame %d: %.2f ms, %zu balls\n", frame, afterWin.back(), GameAt597::BallsInPlay());
    }
    state.SetIterationTime(round / 1000.0);
    game.Replay();
    if (!game.Ready()) {
      state.SkipWithError(("replay: " + game.Problem()).c_str());
      break;
    }
  }
  if (std::getenv("GAME_FRAME_LIST"))
    for (std::size_t i = 0; i < play.size(); ++i) std::fprintf(stderr, "play frame %zu: %.2f ms\n", i, play[i]);
  state.counters["play_median_ms"] = Median(play);
  state.counters["play_p95_ms"] = Percentile95(play);
  state.counters["play_frames"] = double(play.size());
  state.counters["after_win_median_ms"] = Median(afterWin);
  state.counters["after_win_max_ms"] = afterWin.empty() ? 0.0 : *std::max_element(afterWin.begin(), afterWin.end());
  state.counters["boot_s"] = game.loadSeconds;
  state.counters["rss_mb"] = rss;
}
BENCHMARK(BM_GameFrame)->ArgName("window")->Arg(0)->Arg(1)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);

// A bare Box2D copy of every body of a world: same types, poses, velocities,
// bullets, shapes, surfaces, sensors, and the layer matrix as filter bits.
class BareCopy {
 public:
  explicit BareCopy(const b2World& source) : _world(source.GetGravity()) {
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) Copy(*body);
  }
  void Step(float dt) { _world.Step(dt, 8, 3); }

 private:
  void Copy(const b2Body& body) {
    b2BodyDef definition;
    definition.type = body.GetType();
    definition.position = body.GetPosition();
    definition.angle = body.GetAngle();
    definition.linearVelocity = body.GetLinearVelocity();
    definition.angularVelocity = body.GetAngularVelocity();
    definition.gravityScale = body.GetGravityScale();
    definition.bullet = body.IsBullet();
    definition.fixedRotation = body.IsFixedRotation();
    definition.enabled = body.IsEnabled();
    b2Body* copy = _world.CreateBody(&definition);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      b2FixtureDef shape;
      shape.shape = fixture->GetShape();
      shape.density = fixture->GetDensity();
      shape.friction = fixture->GetFriction();
      shape.restitution = fixture->GetRestitution();
      shape.restitutionThreshold = fixture->GetRestitutionThreshold();
      shape.isSensor = fixture->IsSensor();
      shape.filter = FilterOf(*fixture);
      copy->CreateFixture(&shape);
    }
    b2MassData mass;
    body.GetMassData(&mass);
    if (body.GetType() == b2_dynamicBody) copy->SetMassData(&mass);
  }

  static b2Filter FilterOf(const b2Fixture& fixture) {
    const auto* collider = reinterpret_cast<const Engine::Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
    const int layer = collider ? collider->GameObject().Layer() : 0;
    b2Filter filter;
    filter.categoryBits = uint16(1u << layer);
    filter.maskBits = 0;
    for (int other = 0; other < 16; ++other)
      if (Engine::ProjectSettings::Current().LayersCollide(layer, other)) filter.maskBits |= uint16(1u << other);
    return filter;
  }

  b2World _world;
};

void BM_PhysicsOverBare(benchmark::State& state) {
  GameAt597 game;
  if (!game.Ready()) {
    state.SkipWithError("the game did not reach the mixed level with 597 balls");
    return;
  }
  // Rounds of one second: both worlds start each round from the same bodies,
  // so balls that our game takes out of play do not tip the scales.
  Engine::PhysicsWorld& physics = *Engine::PhysicsWorld::Current();
  const float dt = Engine::Time::FixedDeltaTime();
  std::unique_ptr<BareCopy> bare;
  double ours = 0.0, alone = 0.0;
  int step = 0;
  for (auto _ : state) {
    if (step++ % kRoundSteps == 0) {
      state.PauseTiming();
      game.FillBalls();
      physics.SyncTransforms();
      bare = std::make_unique<BareCopy>(physics.Native());
      // A copy starts cold (no contacts, no pairs); ours was stepped before:
      // step both before the round is timed.
      for (int warm = 0; warm < kWarmSteps; ++warm) {
        physics.PhysicsStep(dt);
        bare->Step(dt);
      }
      state.ResumeTiming();
    }
    ours += MillisecondsOf([&] { physics.PhysicsStep(dt); });
    alone += MillisecondsOf([&] { bare->Step(dt); });
  }
  const double steps = double(state.iterations());
  state.counters["ours_ms"] = ours / steps;
  state.counters["bare_ms"] = alone / steps;
  state.counters["ratio"] = ours / alone;
}
BENCHMARK(BM_PhysicsOverBare)->Iterations(kComparedSteps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
