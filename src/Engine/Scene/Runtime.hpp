#pragma once
// The runtime: scenes, the frame loop and the services taking part in it.
//
// One frame:
//   clock advances -> systems BeginFrame (input) -> start passes -> 0..n fixed
//   physics steps of accumulated scaled time (each: every OnPhysicsStep, then
//   systems PhysicsStep: the world step and its contact callbacks) -> OnUpdate
//   -> systems AfterUpdate (tweens) -> routines resume -> systems Render ->
//   deferred destroys -> systems EndFrame (pending scene activation) ->
//   deferred destroys.
// Every pass runs components by execution priority (lower first), ties in
// hierarchy order. A start pass runs OnStart for components enabled since the
// last one; components enabled during a start pass start in a further pass of
// the same frame, so objects made in a first frame start in that frame too.
//
// One Runtime exists at a time (Runtime::Current()); tests make a fresh one each.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/ExecutionList.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/RoutineScheduler.hpp"
#include "Engine/Scene/RuntimeSystem.hpp"
#include "Engine/Scene/Scene.hpp"

namespace Engine {

struct RuntimeOptions {
  bool headless = true;
  float frameTime = 1.0f / 60.0f;       // real seconds per frame in headless runs
  bool fixedFrameTime = false;          // windowed runs too take frameTime for every frame (a recording replays alike)
  float fixedDeltaTime = 1.0f / 60.0f;  // physics step
  std::uint32_t seed = 1;
  int maxPhysicsStepsPerFrame = 8;
  std::string assetsDir;  // designer data root
  std::string saveDir;    // empty: the player's data folder
  bool debug = false;     // a test run: the designers' debug switches are all forced on
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();
  static Runtime& Get();  // aborts with a message when no runtime runs
  const RuntimeOptions& Options() const { return _options; }

  Scene& ActiveScene() { return *_activeScene; }
  Scene& PersistentScene() { return *_persistentScene; }
  // Destroys the active scene's objects (persistent ones stay), then activates
  // every object of the new scene: OnCreate and OnEnable by priority.
  void ActivateScene(std::unique_ptr<Scene> scene);

  // Attaches a detached tree under parent (or as a root of the active scene)
  // and runs its create and enable hooks if it is active.
  GameObject* Adopt(std::unique_ptr<GameObject> root, GameObject* parent = nullptr);
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DontDestroyOnLoad(GameObject& object);
  // Deletes everything destroyed so far (normally at the end of the frame).
  void FlushDestroys();

  template <typename T>
  std::vector<T*> FindAll(bool includeInactive = false) const;
  template <typename T>
  T* FindFirst(bool includeInactive = false) const;

  void Frame();                     // one frame with the options' frame time
  void Frame(float unscaledDelta);  // one frame of the given real length
  // Runs until Application::Quit or maxFrames (< 0: no limit); paces windowed runs
  // to the target frame rate. Returns the number of frames run.
  long long Run(long long maxFrames = -1);
  // Focus and quit reach every enabled component, started or not, by priority.
  void NotifyFocusChanged(bool focused);
  // Once per runtime: at the end of the frame in which Application::Quit was
  // asked for, or when Run stops for its frame limit.
  void NotifyQuit();

  template <typename T>
  T* System() const;
  // The current runtime's service of type T, or null when no runtime runs.
  template <typename T>
  static T* CurrentSystem();

  // State that belongs to this run instead of to the process (an event that
  // every object of a kind raises, a count its objects share): one T per
  // runtime, made on first use, destroyed after the runtime's objects and
  // systems, so it never outlives a game nor leaks from one test into the next.
  template <typename T>
  T& Local();

  RoutineScheduler& Routines() { return _routines; }

 private:
  friend class Lifecycle;
  friend class Component;

  void RunStartPasses();
  void RunPhysicsSteps();
  void ForEachEnabled(const std::function<void(Component&)>& visit);

  static std::size_t NextLocalIndex();

  RuntimeOptions _options;
  std::vector<std::shared_ptr<void>> _locals;  // by Local index; destroyed after the scenes
  std::unique_ptr<Scene> _persistentScene;
  std::unique_ptr<Scene> _activeScene;
  ExecutionList _updateList;
  ExecutionList _startQueue;
  RoutineScheduler _routines;
  std::vector<std::unique_ptr<RuntimeSystem>> _systems;
  std::vector<Ref<GameObject>> _destroyedObjects;
  std::vector<Ref<Component>> _destroyedComponents;
  double _physicsAccumulator = 0.0;
  bool _quitNotified = false;
};

template <typename T>
std::vector<T*> Runtime::FindAll(bool includeInactive) const {
  std::vector<T*> out;
  for (const Scene* scene : {_activeScene.get(), _persistentScene.get()})
    for (const auto& root : scene->Roots()) {
      std::vector<T*> found = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
  return out;
}

template <typename T>
T* Runtime::FindFirst(bool includeInactive) const {
  for (const Scene* scene : {_activeScene.get(), _persistentScene.get()})
    for (const auto& root : scene->Roots())
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <typename T>
T* Runtime::System() const {
  for (const auto& system : _systems)
    if (auto* found = dynamic_cast<T*>(system.get())) return found;
  return nullptr;
}

template <typename T>
T& Runtime::Local() {
  static const std::size_t index = NextLocalIndex();
  if (index >= _locals.size()) _locals.resize(index + 1);
  if (!_locals[index]) {
    std::shared_ptr<void> made = std::make_shared<T>();  // T's constructor may grow _locals
    _locals[index] = std::move(made);
  }
  return *static_cast<T*>(_locals[index].get());
}

template <typename T>
T* Runtime::CurrentSystem() {
  Runtime* runtime = Current();
  return runtime ? runtime->System<T>() : nullptr;
}

}  // namespace Engine
