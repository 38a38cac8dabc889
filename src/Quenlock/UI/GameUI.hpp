#pragma once
// The in-game progress bar: the share of the level's picture destroyed, in the
// level's colour once the level announces "LevelIsReady".
//
// It hears named events while enabled, but follows the progress only from its
// first frame until it is first disabled.
#include <string>

#include "Engine/Events/IGameEventListener.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/Slider.hpp"
#include "Engine/UI/UIImage.hpp"

namespace Quenlock::DestructibleSystem {
class DestructibleManager;
}

namespace Quenlock::UI {

class GameUI : public Engine::Component, public Engine::IGameEventListener {
 public:
  Engine::Ref<Engine::UIImage> fillImage;
  Engine::Ref<Engine::UIImage> handle;
  Engine::Ref<Engine::Slider> progressSlider;

  void OnProgressionChanged(float value);
  void OnGameEvent(const std::string& eventName) override;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  Engine::Ref<DestructibleSystem::DestructibleManager> _progressSource;
};

}  // namespace Quenlock::UI
