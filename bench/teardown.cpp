// Tearing down: a scene of many root objects, an edge collider of many points,
// and a rigid body with many colliders. Target: linear in the number of
// objects or shapes (the reported complexity is N, not N^2); 200,000 roots go
// in well under a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Physics/EdgeCollider2D.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace {

struct Idle : Engine::Component {};

Engine::RuntimeOptions Options() {
  Engine::RuntimeOptions options;
  options.headless = true;
  options.saveDir = ":memory:";
  return options;
}

// The active scene's roots all go at once, as on a scene change.
void BM_SceneOfRootsTornDown(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::Runtime runtime(Options());
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("Root")->AddComponent<Idle>();
    runtime.Frame();
    state.ResumeTiming();
    runtime.ActivateScene(std::make_unique<Engine::Scene>("Next", -1));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SceneOfRootsTornDown)->RangeMultiplier(4)->Range(12500, 200000)->Complexity()->Unit(benchmark::kMillisecond);

// One edge collider without a rigid body (a static wall), destroyed with its object.
void BM_EdgeColliderDestroyed(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::Runtime runtime(Options());
  std::vector<glm::vec2> points;
  for (int i = 0; i < state.range(0); ++i) points.push_back({0.1f * float(i), float(i % 2)});
  for (auto _ : state) {
    state.PauseTiming();
    auto wall = std::make_unique<Engine::GameObject>("Wall");
    wall->AddComponent<Engine::EdgeCollider2D>()->points = points;
    Engine::GameObject* live = runtime.Adopt(std::move(wall));
    runtime.Frame();
    state.ResumeTiming();
    Engine::GameObject::Destroy(live);
    runtime.FlushDestroys();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EdgeColliderDestroyed)->RangeMultiplier(4)->Range(4096, 65536)->Complexity()->Unit(benchmark::kMillisecond);

// A static rigid body holding many box colliders on children, destroyed whole.
void BM_BodyWithCollidersDestroyed(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::Runtime runtime(Options());
  for (auto _ : state) {
    state.PauseTiming();
    auto body = std::make_unique<Engine::GameObject>("Body");
    body->AddComponent<Engine::Rigidbody2D>()->bodyType = Engine::RigidbodyType2D::Static;
    Engine::GameObject* live = runtime.Adopt(std::move(body));
    for (int i = 0; i < state.range(0); ++i) {
      auto piece = std::make_unique<Engine::GameObject>("Piece");
      piece->Transform().SetLocalPosition({float(i), 0.0f, 0.0f});
      piece->AddComponent<Engine::BoxCollider2D>();
      runtime.Adopt(std::move(piece), live);
    }
    runtime.Frame();
    state.ResumeTiming();
    Engine::GameObject::Destroy(live);
    runtime.FlushDestroys();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BodyWithCollidersDestroyed)->RangeMultiplier(4)->Range(1024, 16384)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
