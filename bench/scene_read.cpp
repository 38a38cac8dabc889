// Cost of reading a scene file with many root objects, from its text to the
// built objects: each root costs the same however many came before it, so the
// time grows linearly (the complexity line should read O(N)). 400000 roots
// once took 21 s in a Release build; they should take well under a second.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/JsonParse.hpp"
#include "Engine/Data/LoadContext.hpp"
#include "Engine/Data/SceneReader.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/Scene.hpp"

namespace {

std::string SceneText(int roots) {
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < roots; ++i)
    objects.push_back({{"name", "Object " + std::to_string(i)}, {"position", {i % 100, i / 100, 0}}});
  return nlohmann::json{{"objects", std::move(objects)}}.dump();
}

void BM_ReadSceneOfManyRoots(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::Runtime runtime;
  const std::string text = SceneText(int(state.range(0)));
  for (auto _ : state) {
    Engine::DataErrors errors("scenes/Many.json");
    Engine::LoadContext context{errors, nullptr, {}};
    std::optional<nlohmann::json> json = Engine::JsonParse::Text(text, errors);
    std::unique_ptr<Engine::Scene> scene = json ? Engine::SceneReader::Read(*json, "Many", -1, context) : nullptr;
    if (!scene) state.SkipWithError("the scene did not read");
    benchmark::DoNotOptimize(scene.get());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadSceneOfManyRoots)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
