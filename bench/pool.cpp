// Object pool hot path: effects and projectiles are spawned from pools many
// times a second; a spawn that reuses an inactive instance must stay cheap
// even when the pool holds many instances still in use.
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/Log.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace {

using Engine::GameObject;

struct PoolWorld {
  PoolWorld() {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::RuntimeOptions options;
    options.saveDir = ":memory:";  // leave the player's saves alone
    runtime = std::make_unique<Engine::Runtime>(options);
    pool = GameObject::Create("Pool")->AddComponent<Engine::ObjectPool>();
    pool->SetFactory([this](glm::vec3 position, glm::quat rotation, GameObject* parent) {
      auto made = std::make_unique<GameObject>("Effect");
      made->Transform().SetLocalPosition(position);
      made->Transform().SetLocalRotation(rotation);
      return runtime->Adopt(std::move(made), parent);
    });
  }
  std::unique_ptr<Engine::Runtime> runtime;
  Engine::ObjectPool* pool = nullptr;
};

// inUse instances stay active; one more is spawned and given back each iteration.
void BM_SpawnReusingInactive(benchmark::State& state) {
  PoolWorld world;
  const auto inUse = static_cast<int>(state.range(0));
  for (int i = 0; i < inUse; ++i) world.pool->Spawn({float(i), 0, 0});
  for (auto _ : state) {
    GameObject* effect = world.pool->Spawn({1, 2, 0});
    benchmark::DoNotOptimize(effect);
    effect->SetActive(false);
  }
  state.counters["instances"] = double(world.pool->InstanceCount());
}
BENCHMARK(BM_SpawnReusingInactive)->Arg(0)->Arg(100)->Arg(600);

}  // namespace

BENCHMARK_MAIN();
