#pragma once
// The first scene's splash: on its first frame it picks the scene to open
// (by default the current level's, "Game" while every level plays in one
// scene), loads it straight through the runtime (no loading cover) and shows
// the progress on a slider and a "N / 100" label until the scene replaces it.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Tessel::Core {

enum class SplashScreenBehaviour : std::int32_t { CustomScene = 0, NextLevel = 1 };

class SplashScreen : public Engine::Component {
 public:
  SplashScreenBehaviour behaviour = SplashScreenBehaviour::NextLevel;
  std::string customSceneName = "Game";
  bool useSlider = true;
  Engine::Ref<Engine::Slider> slider;
  Engine::Ref<Engine::Label> sliderText;

  // The share shown for a load progress: progress / 0.9, held within 0..1
  // (the runtime's progress stops at 0.9 until only activation remains).
  static float ShownProgress(float loadProgress);
  // "50 / 100" for a shown progress of 0.5.
  static std::string ProgressText(float shownProgress);

  void Describe(Engine::Fields& fields) override;
  void OnStart() override;

 private:
  // Empty when no scene should be opened.
  std::string ChooseScene() const;
  Engine::Routine Load(std::string sceneName);
  void ShowProgress(float loadProgress);
};

}  // namespace Tessel::Core

template <>
struct Engine::EnumNames<Tessel::Core::SplashScreenBehaviour> {
  static constexpr std::string_view names[] = {"CustomScene", "NextLevel"};
};
