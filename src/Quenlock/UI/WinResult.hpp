#pragma once
// The result part of the win menu: as many of its star images lit as the win
// earned (the others dimmed), popping in one after another on real time; the
// time the level took; and the star rule in words, so the player sees what a
// better result needs, or the gems a win earned. Filled from the scene's reward tracker each time the
// menu opens.
#include <string>
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine

namespace Quenlock::Core {
class RewardTracker;
}

namespace Quenlock::UI {

class WinResult : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::UIImage>> stars;
  Engine::Color earnedColor{1.0f, 0.82f, 0.25f, 1.0f};
  Engine::Color missingColor{0.8f, 0.84f, 0.9f, 1.0f};
  Engine::Ref<Engine::Label> timeText;
  Engine::Ref<Engine::Label> ruleText;
  float popDelay = 0.15f;    // seconds after the menu opens, before the first star
  float popInterval = 0.12f;  // seconds between two stars

  // The line under the time: the gems a win earned ("3 stars: +2 gems"), or
  // else the star rule in words.
  static std::string NoteLine(const Core::RewardTracker& tracker);

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;

 private:
  void ShowStars(int earned);
};

}  // namespace Quenlock::UI
