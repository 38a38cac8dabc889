#pragma once
// Changes scenes behind a loading cover: raises the cover (a plain fade of its
// UI group, or the circle of a FadeInAnimation on the same object), loads the
// scene, and once the new scene is active lowers the cover (FadeOutAnimation
// when present, else the plain fade) and calls the caller back. Every tween
// runs on unscaled time, so transitions also run while the game is paused.
// A kit module under the root object: it and its cover survive the change.
//
// A new request stops the running transition (its callback is never called;
// a load it already started still completes). A scene that cannot be loaded
// is an error line; the cover is lowered and the callback is not called.
#include <functional>
#include <string>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Scene/Routine.hpp"
#include "Engine/Data/SceneLoad.hpp"
#include "Engine/Tween/Tween.hpp"
#include "Tessel/Core/ISceneReload.hpp"
#include "Tessel/Core/ISetup.hpp"

namespace Engine {
class CanvasGroup;
}

namespace Tessel::Modules::SceneLoaderSystem {

class FadeInAnimation;
class FadeOutAnimation;

class SceneLoader : public Engine::Component, public Core::ISetup, public Core::ISceneReload {
 public:
  using Callback = std::function<void()>;

  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  bool useCustomFadeAnimation = true;
  float fadeInDuration = 0.5f;
  float fadeOutDuration = 0.5f;

  // Set by Setup; null before the kit has booted.
  static SceneLoader* Instance();

  void Setup(Core::TesselManager& tesselManager) override;
  void LoadScene(const std::string& sceneName, Callback callback = nullptr);
  void LoadScene(int sceneIndex, Callback callback = nullptr);
  void ReloadCurrentScene(Callback callback = nullptr) override;
  // From the start of a transition until its cover is down.
  bool IsTransitioning() const { return static_cast<bool>(_transition); }

  void Describe(Engine::Fields& fields) override;
  // Disabling stops the transition (as it stops every routine of the component).
  void OnDisable() override { _transition = {}; }

 private:
  void StartTransition(std::function<Engine::SceneLoad()> startLoad, Callback callback);
  Engine::Routine Transition(std::function<Engine::SceneLoad()> startLoad, Callback callback);
  Engine::Tween RaiseCover();
  Engine::Tween LowerCover();
  void SetCoverBlocking(bool blocking);

  Engine::Ref<FadeInAnimation> _fadeInAnimation;
  Engine::Ref<FadeOutAnimation> _fadeOutAnimation;
  Engine::RoutineHandle _transition;
};

}  // namespace Tessel::Modules::SceneLoaderSystem
