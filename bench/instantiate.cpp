// Cost of making a ball-sized object from a template (read once, copied from
// memory): a rigid body, a circle collider and two game components with a
// dozen designer fields and references inside the tree, plus a child. The
// target is under 20 microseconds per object, so 400 balls fit in one frame.
#include "Engine/Data/Instantiate.hpp"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Data/ObjectReader.hpp"
#include "Engine/Data/Template.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace {

// Stand-ins for the game's ball components, with fields of the same kinds.
struct Stamp : Engine::Component {
  int mask = -1;
  bool stamp = true;
  Engine::Color stampColor = Engine::Color::White();
  glm::vec2 stampSize{1.0f, 1.0f};
  bool stampRandomDirection = true;
  void Describe(Engine::Fields& f) override {
    f.Field("mask", mask);
    f.Field("stamp", stamp);
    f.Field("stampColor", stampColor);
    f.Field("stampSize", stampSize);
    f.Field("stampRandomDirection", stampRandomDirection);
  }
};

struct Ball : Engine::Component {
  glm::vec3 bodyRotateSpeed{5.0f, 10.0f, 0.0f};
  bool bodyFaceVelocity = true;
  float mainSpeed = 10.0f;
  Engine::Ref<Stamp> ballDestructible;
  Engine::Ref<Engine::Rigidbody2D> rb;
  Engine::Ref<Engine::GameObject> body;
  void Describe(Engine::Fields& f) override {
    f.Field("bodyRotateSpeed", bodyRotateSpeed);
    f.Field("bodyFaceVelocity", bodyFaceVelocity);
    f.Field("mainSpeed", mainSpeed);
    f.Field("ballDestructible", ballDestructible);
    f.Field("rb", rb);
    f.Field("body", body);
  }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(Ball, "Bench.Ball", 0)
ENGINE_REGISTER_COMPONENT(Stamp, "Bench.Stamp", 0)

namespace {

constexpr int kBalls = 400;

const char* kBallTemplate = R"({
  "name": "Ball",
  "components": [
    { "type": "Engine.Rigidbody2D", "bullet": true, "gravityScale": 0 },
    { "type": "Engine.CircleCollider2D", "radius": 0.25 },
    { "type": "Bench.Ball", "mainSpeed": 12, "ballDestructible": ".", "rb": ".", "body": "Body" },
    { "type": "Bench.Stamp", "stampSize": [0.5, 0.5] }
  ],
  "children": [{ "name": "Body", "scale": [0.5, 0.5, 1] }]
})";

std::shared_ptr<Engine::Template> ReadBallTemplate() {
  Engine::DataErrors errors("Ball.json");
  Engine::LoadContext context{errors, nullptr, {}};
  auto ball = std::make_shared<Engine::Template>("Ball");
  ball->SetPrototype(Engine::ObjectReader(context).ReadTemplate(nlohmann::json::parse(kBallTemplate), "Ball"));
  if (!errors.Empty()) errors.Log();
  return ball;
}

// Times kBalls instantiations per iteration; destroying them is left out.
template <typename Make>
void TimeBalls(benchmark::State& state, Engine::Runtime& runtime, Make make) {
  std::vector<Engine::GameObject*> made;
  made.reserve(kBalls);
  for (auto _ : state) {
    for (int i = 0; i < kBalls; ++i) made.push_back(make(i));
    state.PauseTiming();
    for (Engine::GameObject* ball : made) Engine::GameObject::Destroy(ball);
    runtime.FlushDestroys();
    made.clear();
    state.ResumeTiming();
  }
  state.counters["per_object"] =
      benchmark::Counter(kBalls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_InstantiateBallTemplate(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::Runtime runtime;
  const Engine::TemplateRef ball(ReadBallTemplate());
  TimeBalls(state, runtime, [&](int i) {
    return ball.Instantiate(glm::vec3(float(i % 20), float(i / 20), 0.0f), glm::quat(1, 0, 0, 0));
  });
}
BENCHMARK(BM_InstantiateBallTemplate)->Unit(benchmark::kMicrosecond);

// Copying a live ball describes it afresh on every copy.
void BM_CopyLiveBall(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::Runtime runtime;
  const Engine::TemplateRef ball(ReadBallTemplate());
  Engine::GameObject* original = ball.Instantiate();
  TimeBalls(state, runtime, [&](int) { return Engine::Instantiate(*original); });
}
BENCHMARK(BM_CopyLiveBall)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
