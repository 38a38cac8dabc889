// Cost of the runtime's own frame: start, update and physics-step passes over
// many components, and making and destroying objects at run time.
#include <benchmark/benchmark.h>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace {

struct Mover : Engine::Component {
  float speed = 1.0f;
  void OnUpdate() override { Transform().SetLocalPosition(Transform().LocalPosition() + glm::vec3(speed, 0, 0)); }
};
struct Idle : Engine::Component {};

Engine::RuntimeOptions Options() {
  Engine::RuntimeOptions options;
  options.headless = true;
  return options;
}

void BM_FrameWithObjects(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::Runtime runtime(Options());
  for (int i = 0; i < state.range(0); ++i) {
    Engine::GameObject* ball = Engine::GameObject::Create("Ball");
    ball->AddComponent<Mover>();
    for (int c = 0; c < 4; ++c) ball->AddComponent<Idle>();
  }
  runtime.Frame();
  for (auto _ : state) runtime.Frame();
  state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithObjects)->Arg(600)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Makes 400 five-component objects in one frame and destroys them in the next.
void BM_SpawnAndDestroy400(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::Runtime runtime(Options());
  std::vector<Engine::GameObject*> made;
  for (auto _ : state) {
    made.clear();
    for (int i = 0; i < 400; ++i) {
      auto ball = std::make_unique<Engine::GameObject>("Ball");
      ball->AddComponent<Mover>();
      for (int c = 0; c < 4; ++c) ball->AddComponent<Idle>();
      made.push_back(runtime.Adopt(std::move(ball)));
    }
    runtime.Frame();
    for (Engine::GameObject* o : made) Engine::GameObject::Destroy(o);
    runtime.Frame();
  }
}
BENCHMARK(BM_SpawnAndDestroy400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
