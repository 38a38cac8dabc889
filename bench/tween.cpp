// Tween manager costs: one frame's advance with thousands of running tweens
// (and the heap allocations it makes: none are expected), and making tweens.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Tween/Tweens.hpp"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Counting replacements of the global allocation functions; kept out of line
// so the compiler never pairs an inlined free with a new expression.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct World {
  World() {
    Engine::Debug::SetConsoleEnabled(false);
    runtime = std::make_unique<Engine::Runtime>();
  }
  ~World() { runtime.reset(); }
  std::vector<Engine::GameObject*> Objects(int n) {
    std::vector<Engine::GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(Engine::GameObject::Create("Item"));
    return out;
  }
  std::unique_ptr<Engine::Runtime> runtime;
};

// Half the tweens are scale tweens, a quarter punches, a quarter colour
// tweens through a getter and setter; long enough never to finish here.
void StartMix(const std::vector<Engine::GameObject*>& objects, std::vector<Engine::Color>& colors) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    Engine::Transform& t = objects[i]->Transform();
    if (i % 4 < 2) {
      Engine::Tweens::Scale(t, glm::vec3(2.0f), 1e6f).SetEase(Engine::Ease::InOutSine);
    } else if (i % 4 == 2) {
      Engine::Tweens::PunchScale(t, glm::vec3(0.1f), 1e6f);
    } else {
      Engine::Color* c = &colors[i];
      Engine::Tweens::To<Engine::Color>(*objects[i], [c] { return *c; }, [c](Engine::Color v) { *c = v; },
                                        Engine::Color::Black(), 1e6f);
    }
  }
}

void BM_AdvanceFrame(benchmark::State& state) {
  World world;
  const auto objects = world.Objects(static_cast<int>(state.range(0)));
  std::vector<Engine::Color> colors(objects.size());
  StartMix(objects, colors);
  auto* manager = world.runtime->System<Engine::TweenManager>();
  world.runtime->Frame();  // takes the new tweens into the running list
  const long long before = allocations.load();
  for (auto _ : state) manager->AfterUpdate();
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["ns_per_tween"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AdvanceFrame)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Making 1000 scale tweens with a start value, then dropping them.
void BM_Start1000ScaleTweens(benchmark::State& state) {
  World world;
  const auto objects = world.Objects(1000);
  auto* manager = world.runtime->System<Engine::TweenManager>();
  std::vector<Engine::Tween> tweens;
  tweens.reserve(objects.size());
  for (auto _ : state) {
    for (Engine::GameObject* object : objects)
      tweens.push_back(Engine::Tweens::Scale(object->Transform(), glm::vec3(2.0f), 0.5f).From(glm::vec3(0.0f)));
    state.PauseTiming();
    for (Engine::Tween& tween : tweens) tween.Kill();
    tweens.clear();
    manager->AfterUpdate();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Start1000ScaleTweens)->Unit(benchmark::kMicrosecond);

// One KillTweens(target) among n running tweens: a walk of the running list.
void BM_KillTweensByTarget(benchmark::State& state) {
  World world;
  const auto objects = world.Objects(static_cast<int>(state.range(0)));
  for (Engine::GameObject* object : objects) Engine::Tweens::Scale(object->Transform(), glm::vec3(2.0f), 1e6f);
  world.runtime->Frame();
  for (auto _ : state) benchmark::DoNotOptimize(Engine::Tweens::KillTweens(*objects.back()));
}
BENCHMARK(BM_KillTweensByTarget)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
