// The physics of the brick-breaker at its busiest: 600 bullet balls bouncing
// among 200 bricks in a walled field, the ball layer kept off itself.
//
// BM_OurFrame runs one runtime frame (one fixed step) of that world built from
// our components, with a component on every ball that resets its speed in its
// contact callback, as the game's ball does. BM_BareBox2D steps the same world
// built directly in Box2D. Target: our frame at most 1.5 times the bare step.
//
// Both worlds start from one seeded layout, are run in before timing, and are
// timed over the same number of steps, so both cover the same stretch of play.
// BM_OursOverBare runs the two in turn, step by step, and gives the ratio of
// their times, which holds up better than two separate runs on a busy machine.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <glm/geometric.hpp>
#include <memory>
#include <random>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Physics/CircleCollider2D.hpp"
#include "Engine/Physics/Contact2D.hpp"
#include "Engine/Physics/PhysicsMaterial2D.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace {

constexpr int kBalls = 600;
constexpr int kBrickColumns = 10;
constexpr int kBrickRows = 20;
constexpr float kBallRadius = 0.1f;
constexpr float kBallSpeed = 10.0f;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kBallLayer = 8;
constexpr int kBrickLayer = 9;
constexpr int kRunInSteps = 120;
constexpr int kTimedSteps = 1200;

struct Box {
  glm::vec2 centre;
  glm::vec2 size;
};

struct Ball {
  glm::vec2 position;
  glm::vec2 velocity;
};

// The field: 10 x 18 units inside four walls, the bricks in its upper half and
// the balls, flying every way at full speed, in its lower half.
struct Layout {
  std::vector<Box> walls{{{-5.25f, 0.0f}, {0.5f, 19.0f}},
                         {{5.25f, 0.0f}, {0.5f, 19.0f}},
                         {{0.0f, 9.25f}, {11.0f, 0.5f}},
                         {{0.0f, -9.25f}, {11.0f, 0.5f}}};
  std::vector<Box> bricks;
  std::vector<Ball> balls;

  Layout() {
    for (int row = 0; row < kBrickRows; ++row)
      for (int column = 0; column < kBrickColumns; ++column)
        bricks.push_back({{-4.5f + float(column), 0.5f + 0.42f * float(row)}, {0.6f, 0.2f}});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-4.7f, 4.7f), y(-8.7f, 0.0f), angle(0.0f, 2.0f * b2_pi);
    for (int i = 0; i < kBalls; ++i) {
      const float a = angle(random);
      balls.push_back({{x(random), y(random)}, kBallSpeed * glm::vec2(std::cos(a), std::sin(a))});
    }
  }
};

// Holds its ball at one speed: every contact keeps the bounce's direction.
class SpeedKeeper : public Engine::Component {
 public:
  inline static long long heard = 0;  // contacts heard by every keeper

  void OnCreate() override { _body = GetComponent<Engine::Rigidbody2D>(); }
  void OnContact(const Engine::Contact2D&) override {
    ++heard;
    const glm::vec2 v = _body->Velocity();
    const float speed = glm::length(v);
    _body->SetVelocity(speed > 1e-5f ? v * (kBallSpeed / speed) : glm::vec2(0.0f));
  }

 private:
  Engine::Rigidbody2D* _body = nullptr;
};

class OurWorld {
 public:
  OurWorld() {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::RuntimeOptions options;
    options.saveDir = ":memory:";
    options.frameTime = kStep;
    options.fixedDeltaTime = kStep;
    _runtime = std::make_unique<Engine::Runtime>(options);
    _runtime->System<Engine::PhysicsWorld>()->SetGravity({0.0f, 0.0f});
    // Nothing here is drawn: a 1 x 1 target keeps clearing the screen out of
    // the physics figures (bench/render.cpp measures drawing).
    Engine::Renderer::Current()->Resize(1, 1);
    Engine::ProjectSettings::Current().SetLayersCollide(kBallLayer, kBallLayer, false);
    _bouncy.friction = 0.0f;
    _bouncy.bounciness = 1.0f;
    const Layout layout;
    for (const Box& wall : layout.walls) AddBox("Wall", wall, 0);
    for (const Box& brick : layout.bricks) AddBox("Brick", brick, kBrickLayer);
    for (const Ball& ball : layout.balls) AddBall(ball);
  }
  ~OurWorld() {
    _runtime.reset();
    Engine::ProjectSettings::Current() = Engine::ProjectSettings();
  }

  void Frame() { _runtime->Frame(); }

 private:
  void AddBox(const char* name, const Box& box, int layer) {
    auto object = std::make_unique<Engine::GameObject>(name);
    object->SetLayer(layer);
    object->Transform().SetPosition({box.centre, 0.0f});
    auto* collider = object->AddComponent<Engine::BoxCollider2D>();
    collider->size = box.size;
    collider->material = &_bouncy;
    _runtime->Adopt(std::move(object));
  }

  void AddBall(const Ball& ball) {
    auto object = std::make_unique<Engine::GameObject>("Ball");
    object->SetLayer(kBallLayer);
    object->Transform().SetPosition({ball.position, 0.0f});
    auto* body = object->AddComponent<Engine::Rigidbody2D>();
    body->bullet = true;
    body->gravityScale = 0.0f;
    auto* collider = object->AddComponent<Engine::CircleCollider2D>();
    collider->radius = kBallRadius;
    collider->material = &_bouncy;
    object->AddComponent<SpeedKeeper>();
    _runtime->Adopt(std::move(object))->GetComponent<Engine::Rigidbody2D>()->SetVelocity(ball.velocity);
  }

  Engine::PhysicsMaterial2D _bouncy;  // outlives the runtime's colliders
  std::unique_ptr<Engine::Runtime> _runtime;
};

class BareWorld {
 public:
  BareWorld() : _world(b2Vec2(0.0f, 0.0f)) {
    const Layout layout;
    for (const Box& wall : layout.walls) AddBox(wall);
    for (const Box& brick : layout.bricks) AddBox(brick);
    for (const Ball& ball : layout.balls) AddBall(ball);
  }

  void Step() { _world.Step(kStep, 8, 3); }

 private:
  static constexpr uint16 kBallBit = 0x0002;

  void AddBox(const Box& box) {
    b2BodyDef definition;
    definition.position.Set(box.centre.x, box.centre.y);
    b2PolygonShape shape;
    shape.SetAsBox(box.size.x * 0.5f, box.size.y * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 0.0f;
    fixture.restitution = 1.0f;
    _world.CreateBody(&definition)->CreateFixture(&fixture);
  }

  void AddBall(const Ball& ball) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.bullet = true;
    definition.gravityScale = 0.0f;
    definition.position.Set(ball.position.x, ball.position.y);
    definition.linearVelocity.Set(ball.velocity.x, ball.velocity.y);
    b2CircleShape shape;
    shape.m_radius = kBallRadius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1.0f / (b2_pi * kBallRadius * kBallRadius);  // 1 kg, as our balls
    fixture.friction = 0.0f;
    fixture.restitution = 1.0f;
    fixture.filter.categoryBits = kBallBit;
    fixture.filter.maskBits = uint16(~kBallBit);
    _world.CreateBody(&definition)->CreateFixture(&fixture);
  }

  b2World _world;
};

void BM_OurFrame(benchmark::State& state) {
  OurWorld world;
  for (int i = 0; i < kRunInSteps; ++i) world.Frame();
  SpeedKeeper::heard = 0;
  for (auto _ : state) world.Frame();
  state.counters["contacts"] = benchmark::Counter(double(SpeedKeeper::heard), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OurFrame)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);

void BM_BareBox2D(benchmark::State& state) {
  BareWorld world;
  for (int i = 0; i < kRunInSteps; ++i) world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_BareBox2D)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);

template <typename Run>
double SecondsOf(Run run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_OursOverBare(benchmark::State& state) {
  OurWorld ours;
  BareWorld bare;
  for (int i = 0; i < kRunInSteps; ++i) {
    ours.Frame();
    bare.Step();
  }
  double oursSeconds = 0.0, bareSeconds = 0.0;
  for (auto _ : state) {
    oursSeconds += SecondsOf([&] { ours.Frame(); });
    bareSeconds += SecondsOf([&] { bare.Step(); });
  }
  const double steps = double(state.iterations());
  state.counters["ours_ms"] = 1e3 * oursSeconds / steps;
  state.counters["bare_ms"] = 1e3 * bareSeconds / steps;
  state.counters["ratio"] = oursSeconds / bareSeconds;
}
BENCHMARK(BM_OursOverBare)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
