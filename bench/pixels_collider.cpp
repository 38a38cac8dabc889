// The collider that follows the pixels: the cost of rebuilding the cells one
// stamp changed, for several cell and block sizes. The stamps themselves are
// not timed, nor the world step between two stamps (Box2D keeps the shapes
// made since its last step in a list that every removal searches, so
// rebuilding without steps would grow slower and slower).
// Target: under 50 microseconds a stamp on average.
#include <benchmark/benchmark.h>

#include "pixels_scene.hpp"

namespace {

void BM_ColliderRebuildPerStamp(benchmark::State& state) {
  PixelBench::Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const Engine::PixelCollider& collider = scene.sprite->Collider();
  Engine::PhysicsWorld& world = *scene.Runtime().System<Engine::PhysicsWorld>();
  long long stamps = 0, builds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (scene.Spent()) scene.StartAgain();
    scene.sprite->UpdateCollider();  // the start again is not part of a stamp's cost
    world.PhysicsStep(1.0f / 60.0f);
    const long long before = collider.CellBuilds();
    scene.RandomCut();
    state.ResumeTiming();
    scene.sprite->UpdateCollider();
    ++stamps;
    builds += collider.CellBuilds() - before;
  }
  state.counters["cells/stamp"] = double(builds) / double(stamps);
  state.counters["boxes"] = collider.BoxCount();
  state.counters["cellPixels"] = double(state.range(0));
  state.counters["blockPixels"] = double(state.range(1));
}

BENCHMARK(BM_ColliderRebuildPerStamp)
    ->ArgsProduct({{64, 128, 256}, {8, 16}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
