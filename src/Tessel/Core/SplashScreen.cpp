/*
 * Picks a scene once in OnStart and hands its name to the Load coroutine, which redraws the slider
 * and label each frame from the load's progress. An empty name from ChooseScene means nothing is
 * loaded, so the splash stays up. The root manager must have set up its modules first, because the
 * level lookup reads a slot that is filled during that set-up.
 */
#include "Tessel/Core/SplashScreen.hpp"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/Slider.hpp"
#include "Tessel/Core/ICurrentLevel.hpp"
#include "Tessel/Core/TesselManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Core::SplashScreen, "Tessel.Core.SplashScreen", 0)

namespace Tessel::Core {

void SplashScreen::Describe(Engine::Fields& fields) {
  fields.Field("behaviour", behaviour);
  fields.Field("customSceneName", customSceneName, Engine::Names::Scene());
  fields.Field("useSlider", useSlider);
  fields.Field("slider", slider);
  fields.Field("sliderText", sliderText);
}

// A load progress of 0.45 shows as 0.5; a finished load at 1.0 gives 1.11 and is clamped to 1.
float SplashScreen::ShownProgress(float loadProgress) { return std::clamp(loadProgress / 0.9f, 0.0f, 1.0f); }

// Rounds to the nearest whole number instead of cutting off, so 0.996 reads "100 / 100", not 99.
std::string SplashScreen::ProgressText(float shownProgress) {
  return std::to_string(static_cast<int>(std::lround(shownProgress * 100.0f))) + " / 100";
}

void SplashScreen::OnStart() {
  if (slider) {
    slider->minValue = 0.0f;
    slider->maxValue = 1.0f;
    slider->GameObject().SetActive(useSlider);
  }
  if (!TesselManager::Instance()) {
    Engine::Debug::LogError(
        "No TesselManager in the scene, please insure you have an instance of tessel in the splashScreen");
    return;
  }
  const std::string sceneName = ChooseScene();
  if (!sceneName.empty()) StartRoutine(Load(sceneName));
}

std::string SplashScreen::ChooseScene() const {
  switch (behaviour) {
    case SplashScreenBehaviour::CustomScene: return customSceneName;
    case SplashScreenBehaviour::NextLevel: {
      ICurrentLevel* levels = ICurrentLevel::Instance();
      if (!levels) {
        Engine::Debug::LogError("SplashScreen: no LevelsManager under the TesselManager to choose the level from");
        return {};
      }
      return levels->CurrentLevelSceneName();
    }
  }
  // Reached only when behaviour holds a number outside the enum; the empty name then opens
  // nothing.
  return {};
}

void SplashScreen::ShowProgress(float loadProgress) {
  const float shown = ShownProgress(loadProgress);
  if (slider) slider->SetValue(shown);
  if (sliderText) sliderText->SetText(ProgressText(shown));
}

// The name is taken by value because the coroutine outlives OnStart, whose local string is gone
// after the first wait.
Engine::Routine SplashScreen::Load(std::string sceneName) {
  Engine::SceneLoad load = Engine::SceneManager::Get().LoadSceneAsync(sceneName);
  // Held until the bar has shown the read scene: a frame of a full bar
  // before the scene replaces the splash, not a bar that never moved.
  load.AllowActivation(false);
  // While activation is held the progress stops at 0.9, so waiting for IsDone alone would never
  // end.
  while (!load.IsDone() && load.Progress() < 0.9f) {
    ShowProgress(load.Progress());
    co_await Engine::NextFrame();
  }
  // The loop ends without drawing the last value; this call fills the bar, as 0.9 / 0.9 = 1.
  ShowProgress(load.Progress());
  load.AllowActivation(true);
  co_await load;
}

}  // namespace Tessel::Core
