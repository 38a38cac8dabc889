#pragma once
// Loads scenes from scenes/<Name>.json, by name or by build index (the build
// list of project.json, index 0 first).
//
// LoadSceneAsync reads and parses the file on a worker thread; at the first
// frame boundary after that (the end of a frame) the scene is built, the old
// scene's objects are disabled and destroyed (those kept across loads stay),
// the new scene is activated and OnSceneLoaded is raised with its name and the
// load mode. Overlapping loads all complete, one activation per frame
// boundary in the order they were asked for, so the later one wins. Headless
// runs wait for the worker at that boundary, so they stay deterministic.
//
// A scene that is missing, not in the build list or broken is an error line
// naming it; the current scene stays. Main thread only.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.hpp"
#include "Engine/Data/SceneLoad.hpp"
#include "Engine/Scene/RuntimeSystem.hpp"

namespace Engine {

class Runtime;
class Scene;

class SceneManager : public RuntimeSystem {
 public:
  explicit SceneManager(Runtime& runtime);
  ~SceneManager() override;

  // The running runtime's scene manager (aborts when no runtime runs).
  static SceneManager& Get();

  SceneLoad LoadSceneAsync(std::string_view name);
  SceneLoad LoadSceneAsync(int buildIndex);
  // Loads the active scene again, by its build index.
  SceneLoad ReloadActiveScene();
  // Reads, builds and activates at once, for booting and tools: call it
  // outside a frame. False (with error lines) when the scene cannot be loaded.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);

  // -1 when the active scene is not in the build list.
  int ActiveSceneBuildIndex() const;
  // Raised after a loaded scene was activated.
  Event<const Scene&, LoadSceneMode> OnSceneLoaded;

  void EndFrame() override;

 private:
  struct Pending;
  // The pending load for a build-list entry, or a failed one (with its error line).
  std::unique_ptr<Pending> Start(std::string_view name, int buildIndex, bool onWorker);
  std::unique_ptr<Pending> StartByIndex(int buildIndex, bool onWorker);
  std::unique_ptr<Pending> StartByName(std::string_view name, bool onWorker);
  SceneLoad Queue(std::unique_ptr<Pending> pending);
  bool Activate(Pending& pending);

  Runtime& _runtime;
  std::deque<std::unique_ptr<Pending>> _pending;
};

}  // namespace Engine
