#include "Tessel/Modules/SceneLoaderSystem/SceneLoader.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Tessel/Core/InstanceSlot.hpp"
#include "Tessel/Modules/SceneLoaderSystem/CircleCoverAnimation.hpp"
#include "Tessel/Modules/Shared/GroupFade.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::SceneLoaderSystem::SceneLoader,
                          "Tessel.Modules.SceneLoaderSystem.SceneLoader", 0)

namespace Tessel::Modules::SceneLoaderSystem {

SceneLoader* SceneLoader::Instance() { return Core::InstanceSlot<SceneLoader>::Get(); }

void SceneLoader::Describe(Engine::Fields& fields) {
  fields.Field("canvasGroup", canvasGroup);
  fields.Field("useCustomFadeAnimation", useCustomFadeAnimation);
  fields.Field("fadeInDuration", fadeInDuration, Engine::Range::AtLeast(0));
  fields.Field("fadeOutDuration", fadeOutDuration, Engine::Range::AtLeast(0));
}

void SceneLoader::Setup(Core::TesselManager&) {
  Core::InstanceSlot<SceneLoader>::Set(this);
  Core::InstanceSlot<Core::ISceneReload>::Set(this);
  if (canvasGroup) {
    canvasGroup->alpha = 0.0f;
    SetCoverBlocking(false);
  }
  _fadeInAnimation = GetComponent<FadeInAnimation>();
  _fadeOutAnimation = GetComponent<FadeOutAnimation>();
}

void SceneLoader::LoadScene(const std::string& sceneName, Callback callback) {
  StartTransition([sceneName] { return Engine::SceneManager::Get().LoadSceneAsync(sceneName); }, std::move(callback));
}

void SceneLoader::LoadScene(int sceneIndex, Callback callback) {
  StartTransition([sceneIndex] { return Engine::SceneManager::Get().LoadSceneAsync(sceneIndex); },
                  std::move(callback));
}

void SceneLoader::ReloadCurrentScene(Callback callback) {
  LoadScene(Engine::SceneManager::Get().ActiveSceneBuildIndex(), std::move(callback));
}

void SceneLoader::StartTransition(std::function<Engine::SceneLoad()> startLoad, Callback callback) {
  StopRoutine(_transition);
  _transition = {};
  _transition = StartRoutine(Transition(std::move(startLoad), std::move(callback)));
}

void SceneLoader::SetCoverBlocking(bool blocking) {
  if (!canvasGroup) return;
  canvasGroup->interactable = blocking;
  canvasGroup->blocksRaycasts = blocking;
}

Engine::Tween SceneLoader::RaiseCover() {
  if (useCustomFadeAnimation && _fadeInAnimation) return _fadeInAnimation->Animate();
  if (!canvasGroup) return {};
  return Shared::GroupFade(*canvasGroup, 1.0f, fadeInDuration).SetUpdate(true);
}

Engine::Tween SceneLoader::LowerCover() {
  if (_fadeOutAnimation) {
    Engine::Tween shrink = _fadeOutAnimation->Animate();
    // The plain fade may have raised the cover: the full circle hides it now,
    // and left up it would hide the new scene for good.
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    return shrink;
  }
  if (!canvasGroup) return {};
  return Shared::GroupFade(*canvasGroup, 0.0f, fadeOutDuration).SetUpdate(true);
}

// The cover comes down only once the new scene is active, so the old scene
// is never seen or touched again; a load that fails lowers it without the
// callback (the scene manager has written the error line).
Engine::Routine SceneLoader::Transition(std::function<Engine::SceneLoad()> startLoad, Callback callback) {
  SetCoverBlocking(true);
  if (Engine::Tween raise = RaiseCover()) co_await raise;
  const Engine::SceneLoad load = startLoad();
  co_await load;
  if (Engine::Tween lower = LowerCover()) co_await lower;
  SetCoverBlocking(false);
  _transition = {};
  if (load.Succeeded() && callback) callback();
}

}  // namespace Tessel::Modules::SceneLoaderSystem
