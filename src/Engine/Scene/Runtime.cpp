/*
 * Builds the engine's systems and scenes and drives them frame by frame, from the clock through
 * start passes, physics, updates and routines to deletion. Components wait in a start queue until
 * their OnStart, then move to the update list that physics and updates walk. Destroying only
 * disables and queues; FlushDestroys deletes later, so callbacks can destroy objects while lists
 * are being walked. One global pointer names the running instance, set before any system is made
 * and cleared after the last one is gone.
 */
#include "Engine/Scene/Runtime.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Engine/Core/Application.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Core/Random.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Scene/FramePacer.hpp"
#include "Engine/Scene/Lifecycle.hpp"

namespace Engine {
namespace {
Runtime* g_current = nullptr;
// Bounds a chain in which each OnStart enables another component, which would otherwise keep the
// frame from ending.
constexpr int kMaxStartPasses = 64;
constexpr float kMaxFrameTime = 1.0f / 3.0f;  // a stalled frame never turns into a burst of steps
}  // namespace

// Equal orders keep their registration order because the sort is stable. A runtime reads the list
// only in its constructor, so a later registration reaches the next runtime, not the current one.
bool RegisterSystem(int order, std::function<std::unique_ptr<RuntimeSystem>(Runtime&)> make) {
  auto& list = const_cast<std::vector<SystemRegistration>&>(RegisteredSystems());
  list.push_back({order, std::move(make)});
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  return true;
}

const std::vector<SystemRegistration>& RegisteredSystems() {
  // Built on first call, so registrations made while statics initialise work whatever order the
  // source files initialise in.
  static std::vector<SystemRegistration> systems;
  return systems;
}

// The counter is shared by all Local types and never reset, so a type keeps the same slot number
// in every runtime of the process.
std::size_t Runtime::NextLocalIndex() {
  static std::size_t next = 0;
  return next++;
}

Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)),
      _persistentScene(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      _activeScene(std::make_unique<Scene>("Untitled", -1)),
      _updateList(&Component::_updateSlot),
      _startQueue(&Component::_startSlot) {
  // Both starting scenes count as loaded, so objects can be adopted before any ActivateScene call.
  _persistentScene->_loaded = true;
  _activeScene->_loaded = true;
  if (g_current) {
    std::fprintf(stderr, "A second Runtime was made while one runs\n");
    std::abort();
  }
  // Set before the factories run, so they can already reach this runtime; a factory finds only the
  // systems made before it. One that returns null adds no system.
  g_current = this;
  Time::Reset(_options.fixedDeltaTime);
  Random::InitState(_options.seed);
  Application::ResetQuit();
  for (const SystemRegistration& registration : RegisteredSystems())
    if (auto system = registration.make(*this)) _systems.push_back(std::move(system));
}

Runtime::~Runtime() {
  // Systems shut down while all objects still exist, but stay allocated until the scenes are gone,
  // so OnDestroy hooks can still find them.
  for (auto& system : _systems) system->Shutdown();
  for (Scene* scene : {_activeScene.get(), _persistentScene.get()})
    for (const auto& root : scene->Roots()) Destroy(*root);
  FlushDestroys();
  _activeScene.reset();
  _persistentScene.reset();
  while (!_systems.empty()) _systems.pop_back();  // reverse order of creation
  g_current = nullptr;
}

Runtime* Runtime::Current() { return g_current; }

Runtime& Runtime::Get() {
  if (!g_current) {
    std::fprintf(stderr, "No Runtime is running\n");
    std::abort();
  }
  return *g_current;
}

GameObject* Runtime::Adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
  // Taken before root is moved away; the object itself keeps its address. The root must not be
  // null.
  GameObject& object = *root;
  if (parent) {
    if (!parent->IsLive()) {
      Debug::LogWarning("Adopt needs a live parent; " + object.Name() + " goes to the scene root");
      parent = nullptr;
    }
  }
  if (parent) parent->AddChild(std::move(root));
  else _activeScene->AddRoot(std::move(root));
  if (object.ActiveInHierarchy()) Lifecycle::ActivateTree(object);
  return &object;
}

void Runtime::ActivateScene(std::unique_ptr<Scene> scene) {
  // The old scene is emptied while it is still the active one, so its OnDestroy hooks never see
  // the new scene.
  for (const auto& root : _activeScene->Roots()) Destroy(*root);
  FlushDestroys();
  _activeScene = std::move(scene);
  _activeScene->_loaded = true;
  // Gathered across all roots first, so the hooks are ordered over the whole scene rather than
  // root by root.
  std::vector<Component*> components;
  for (const auto& root : _activeScene->Roots()) {
    root->SetSceneRecursive(_activeScene.get());
    root->ForEachInHierarchy(
        [&](GameObject& o) {
          for (const auto& c : o.Components()) components.push_back(c.get());
        },
        false);
  }
  Lifecycle::Awaken(std::move(components));
}

void Runtime::Destroy(GameObject& object) {
  if (object._destroyPending) return;
  const bool wasActive = object.ActiveInHierarchy();
  // Marked before the hooks run, so a hook that destroys the same object again returns at once and
  // it is queued once.
  object._destroyPending = true;
  if (wasActive) Lifecycle::DeactivateTree(object);
  _destroyedObjects.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
  if (component._destroyPending) return;
  component._destroyPending = true;
  Lifecycle::Disable(component);
  _destroyedComponents.emplace_back(&component);
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, even when a child is passed. Nothing happens for a detached tree or one
  // already persistent.
  GameObject& root = object.Root();
  if (root._scene == _persistentScene.get() || !root._scene) return;
  _persistentScene->AddRoot(root._scene->RemoveRoot(root));
}

void Runtime::FlushDestroys() {
  // OnDestroy may destroy more; keep going until nothing is left.
  while (!_destroyedObjects.empty() || !_destroyedComponents.empty()) {
    std::vector<Ref<Component>> components;
    // Swapping leaves an empty queue for hooks to add to while this batch is walked; the outer
    // loop picks up the additions.
    components.swap(_destroyedComponents);
    for (const Ref<Component>& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      if (c->_created) {
        // Cleared first so OnDestroy cannot run twice; a component that was never created gets no
        // OnDestroy here.
        c->_created = false;
        c->OnDestroy();
      }
      auto& list = c->GameObject()._components;
      std::erase_if(list, [&](const auto& owned) { return owned.get() == c; });
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(_destroyedObjects);
    // Every object of the batch is notified before any is deleted, so hooks can still reach the
    // others.
    for (const Ref<GameObject>& ref : objects) {
      if (GameObject* o = ref.Get()) Lifecycle::NotifyDestroyed(*o);
    }
    std::vector<GameObject*> live;  // hooks may have deleted some already
    for (const Ref<GameObject>& ref : objects)
      if (GameObject* o = ref.Get()) live.push_back(o);
    GameObject::DeleteTrees(live);
  }
}

void Runtime::RunStartPasses() {
  for (int pass = 0; pass < kMaxStartPasses; ++pass) {
    if (_startQueue.Empty()) return;
    _startQueue.ForEach([&](Component& c) {
      // Leaves the queue even if it was disabled meanwhile or has already started; neither gets
      // OnStart here.
      _startQueue.Remove(c);
      if (!c._enabledState || c._started) return;
      c._started = true;
      _updateList.Add(c);
      c.OnStart();
    });
  }
  Debug::LogWarning("Components kept enabling new components in every start pass; the rest start next frame");
}

void Runtime::RunPhysicsSteps() {
  const float step = Time::FixedDeltaTime();
  _physicsAccumulator += Time::DeltaTime();
  int steps = 0;
  // The small tolerance keeps rounding from delaying a step that is due by a hair.
  while (_physicsAccumulator + 1e-7 >= step && steps < _options.maxPhysicsStepsPerFrame) {
    _physicsAccumulator -= step;
    ++steps;
    Time::SetInPhysicsStep(true);
    _updateList.ForEach([](Component& c) { c.OnPhysicsStep(); });
    for (auto& system : _systems) system->PhysicsStep(step);
    Time::SetInPhysicsStep(false);
  }
  // Drops the backlog after a capped frame. With 1/3 s added, a 1/60 s step and a limit of 8, 20
  // steps are due, 8 run, and the remaining 0.2 s is cut to 1/60 s.
  if (steps == _options.maxPhysicsStepsPerFrame) _physicsAccumulator = std::min(_physicsAccumulator, double(step));
}

void Runtime::Frame() { Frame(_options.frameTime); }

void Runtime::Frame(float unscaledDelta) {
  // A negative length becomes 0, and 0.5 s becomes 1/3 s.
  Time::BeginFrame(std::clamp(unscaledDelta, 0.0f, kMaxFrameTime));
  for (auto& system : _systems) system->BeginFrame();
  RunStartPasses();
  RunPhysicsSteps();
  _updateList.ForEach([](Component& c) { c.OnUpdate(); });
  for (auto& system : _systems) system->AfterUpdate();
  _routines.ResumeAll();
  for (auto& system : _systems) system->Render();
  FlushDestroys();
  for (auto& system : _systems) system->EndFrame();
  // Removes what the systems destroyed in EndFrame, so it does not linger into the next frame.
  FlushDestroys();
  // Whoever drives the frames (Run, a test host), a quit asked for in this frame is told now.
  if (Application::IsQuitRequested()) NotifyQuit();
}

long long Runtime::Run(long long maxFrames) {
  long long frames = 0;
  FramePacer pacer;
  while (!Application::IsQuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
    if (_options.headless) {
      Frame();
    } else {
      const int rate = Time::TargetFrameRate();
      if (const auto start = pacer.NextStart(rate); start > FramePacer::Clock::now()) std::this_thread::sleep_until(start);
      // The clock is read again after the sleep, so the measured length includes any oversleeping.
      const float length = pacer.Begin(FramePacer::Clock::now(), rate);
      Frame(_options.fixedFrameTime ? _options.frameTime : length);
    }
    ++frames;
  }
  // Has no effect if the last frame already told the components.
  NotifyQuit();
  return frames;
}

void Runtime::NotifyFocusChanged(bool focused) {
  ForEachEnabled([focused](Component& c) { c.OnFocusChanged(focused); });
}

void Runtime::NotifyQuit() {
  if (_quitNotified) return;
  // Set before the callbacks, so an OnQuit that leads back here does not start a second round.
  _quitNotified = true;
  ForEachEnabled([](Component& c) { c.OnQuit(); });
}

// Started components and those enabled since the last start pass, by priority
// (ties in hierarchy order); one that a callback disables is skipped.
void Runtime::ForEachEnabled(const std::function<void(Component&)>& visit) {
  std::vector<Component*> enabled;
  _updateList.ForEach([&](Component& c) { enabled.push_back(&c); });
  _startQueue.ForEach([&](Component& c) { enabled.push_back(&c); });
  // Merges the two lists: a waiting component of priority -5 comes before a started one of
  // priority 0.
  std::stable_sort(enabled.begin(), enabled.end(), [](const Component* a, const Component* b) {
    return a->_priority != b->_priority ? a->_priority < b->_priority : a->_sequence < b->_sequence;
  });
  // A callback may delete components later in the list, so each is looked up again through its Ref
  // before its turn.
  const std::vector<Ref<Component>> refs(enabled.begin(), enabled.end());
  for (const Ref<Component>& ref : refs)
    if (Component* c = ref.Get(); c && c->_enabledState) visit(*c);
}

}  // namespace Engine
