/*
 * Takes a scene from a name or build index into the running runtime in two stages. The Start
 * functions make a Pending whose future reads and parses the file; Activate collects that future,
 * builds the scene on the calling thread and swaps it in. Async loads wait in _pending, and
 * EndFrame activates at most one per call, from the front; LoadScene skips the queue and does both
 * stages inside the call. The shared State links a load to its SceneLoad handles, and a load that
 * fails before reading is already done and never queued.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/SceneManager.hpp"

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/DataFiles.hpp"
#include "Engine/Data/DataLibrary.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/SceneReader.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {
namespace fs = std::filesystem;
namespace {
const bool registered = RegisterSystem(900, [](Runtime& runtime) { return std::make_unique<SceneManager>(runtime); });

struct ReadResult {
  std::optional<nlohmann::json> json;
  DataErrors errors;
};

// The worker's part: the file's text and its JSON.
ReadResult ReadSceneFile(const fs::path& file, const std::string& relative, std::shared_ptr<SceneLoad::State> state) {
  ReadResult result{std::nullopt, DataErrors(relative)};
  result.json = DataFiles::ReadJson(file, result.errors);
  // Set even when the JSON could not be read, so a broken file also shows 0.9. Progress is atomic
  // because this may run on a worker; the other State fields are plain and are left to the main
  // thread.
  state->progress = 0.9f;
  return result;
}

void LogCannotLoad(std::string_view scene, const std::string& reason) {
  Debug::LogError("Scene " + Quoted(std::string(scene)) + " cannot be loaded: " + reason);
}

// A failed load keeps the progress it had reached: 0.0 when no file was found, 0.9 when the file
// was read but gave no scene.
void Finish(SceneLoad::State& state, bool succeeded) {
  state.progress = succeeded ? 1.0f : state.progress.load();
  state.succeeded = succeeded;
  state.done = true;
}
}  // namespace

struct SceneManager::Pending {
  std::shared_ptr<SceneLoad::State> state = std::make_shared<SceneLoad::State>();
  // Holds no result to wait for when the load failed early, so done must be checked before
  // wait_for or get.
  std::future<ReadResult> reading;
};

SceneManager::SceneManager(Runtime& runtime) : _runtime(runtime) {}
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() { return *Runtime::Get().System<SceneManager>(); }

int SceneManager::ActiveSceneBuildIndex() const { return _runtime.ActiveScene().BuildIndex(); }

std::unique_ptr<SceneManager::Pending> SceneManager::Start(std::string_view name, int buildIndex, bool onWorker) {
  auto pending = std::make_unique<Pending>();
  pending->state->sceneName = name;
  pending->state->buildIndex = buildIndex;
  const fs::path root = _runtime.Options().assetsDir;
  DataErrors errors("");
  const std::optional<fs::path> file = DataFiles::Resolve(root, DataFiles::kSceneFolder, name, errors);
  if (!file) {
    LogCannotLoad(name, errors.Items().front().message);
    Finish(*pending->state, false);
    return pending;
  }
  // Deferred runs the read inside Activate's get(), on the caller's thread. The arguments are
  // copied, so the worker never touches the Pending; destroying an async future waits for its
  // worker.
  pending->reading = std::async(onWorker ? std::launch::async : std::launch::deferred, ReadSceneFile, *file,
                                DataFiles::Relative(root, *file), pending->state);
  return pending;
}

std::unique_ptr<SceneManager::Pending> SceneManager::StartByIndex(int buildIndex, bool onWorker) {
  const auto& scenes = ProjectSettings::Current().scenes;
  if (buildIndex >= 0 && buildIndex < static_cast<int>(scenes.size()))
    return Start(scenes[static_cast<std::size_t>(buildIndex)], buildIndex, onWorker);
  Debug::LogError("Scene build index " + std::to_string(buildIndex) + " cannot be loaded: the build list has " +
                  std::to_string(scenes.size()) + " scenes");
  auto failed = std::make_unique<Pending>();
  failed->state->buildIndex = buildIndex;
  Finish(*failed->state, false);
  return failed;
}

std::unique_ptr<SceneManager::Pending> SceneManager::StartByName(std::string_view name, bool onWorker) {
  const auto& scenes = ProjectSettings::Current().scenes;
  // A name listed twice resolves to its first index.
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == name) return Start(name, static_cast<int>(i), onWorker);
  LogCannotLoad(name, "it is not in the build list of project.json");
  auto failed = std::make_unique<Pending>();
  failed->state->sceneName = name;
  Finish(*failed->state, false);
  return failed;
}

SceneLoad SceneManager::Queue(std::unique_ptr<Pending> pending) {
  SceneLoad load(pending->state);
  if (!pending->state->done) _pending.push_back(std::move(pending));
  return load;
}

SceneLoad SceneManager::LoadSceneAsync(std::string_view name) { return Queue(StartByName(name, true)); }
SceneLoad SceneManager::LoadSceneAsync(int buildIndex) { return Queue(StartByIndex(buildIndex, true)); }
SceneLoad SceneManager::ReloadActiveScene() { return LoadSceneAsync(ActiveSceneBuildIndex()); }

bool SceneManager::LoadScene(std::string_view name) {
  std::unique_ptr<Pending> pending = StartByName(name, false);
  return !pending->state->done && Activate(*pending);
}

bool SceneManager::LoadScene(int buildIndex) {
  std::unique_ptr<Pending> pending = StartByIndex(buildIndex, false);
  return !pending->state->done && Activate(*pending);
}

void SceneManager::EndFrame() {
  if (_pending.empty()) return;
  Pending& front = *_pending.front();
  const bool ready = front.reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  // A windowed run tries again next frame; a headless one goes on and blocks in Activate's get().
  if (!ready && !_runtime.Options().headless) return;
  if (!front.state->activationAllowed) {
    front.reading.wait();  // headless: read by the frame's end, as an activation would have it
    return;
  }
  // Taken off the queue first: the new scene's hooks may ask for further loads.
  std::unique_ptr<Pending> next = std::move(_pending.front());
  _pending.pop_front();
  Activate(*next);
}

bool SceneManager::Activate(Pending& pending) {
  SceneLoad::State& state = *pending.state;
  ReadResult result = pending.reading.get();
  std::unique_ptr<Scene> scene;
  if (result.json) {
    LoadContext context{result.errors, DataLibrary::Current(), {}};
    scene = SceneReader::Read(*result.json, state.sceneName, state.buildIndex, context);
  }
  // Covers both unreadable JSON and a scene that could not be built; each collected error becomes
  // one log line and the active scene is left alone.
  if (!scene) {
    for (const DataError& error : result.errors.Items()) LogCannotLoad(state.sceneName, error.ToString());
    Finish(state, false);
    return false;
  }
  _runtime.ActivateScene(std::move(scene));
  // Finished before the event, so a subscriber already sees the load as done.
  Finish(state, true);
  OnSceneLoaded.Invoke(_runtime.ActiveScene(), LoadSceneMode::Single);
  return true;
}

}  // namespace Engine
