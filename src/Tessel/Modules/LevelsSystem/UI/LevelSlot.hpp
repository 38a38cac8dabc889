#pragma once
// One level's tile on the level-select screen: its number, its stars, a lock
// until the level is reached, and a mark when it is the current level. A
// tap runs the callback the menu gave it; a slot that is not reached cannot
// be tapped and shows no stars.
#include <functional>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/Button.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UIImage.hpp"
#include "Tessel/Modules/LevelsSystem/LevelData.hpp"

namespace Tessel::Modules::LevelsSystem {

class LevelSlot : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> button;        // the button on the slot's own object when left empty
  Engine::Ref<Engine::UIImage> starTemplate;  // hidden, copied once per star
  Engine::Ref<Engine::GameObject> selectedObject;  // shown on the current level's slot
  Engine::Ref<Engine::Label> nameText;             // the level number
  Engine::Ref<Engine::GameObject> lockedObject;    // shown while the level is not reached
  // Stars a reached level may still earn show up to maxStars, after the
  // earned ones, in missingStarColor (0: only the earned stars show).
  int maxStars = 0;
  Engine::Color missingStarColor{1.0f, 1.0f, 1.0f, 0.35f};

  // Fills the slot; `isActive` makes it tappable and shows its stars.
  void Setup(const LevelData& levelData, bool isActive, std::function<void()> callback);
  void SetAsCurrentSelected(bool currentSelected);
  // What a tap does: the callback, if there is one.
  void Click();

  int StarsShown() const { return _starsShown; }

  void Describe(Engine::Fields& fields) override;
  void OnDestroy() override;

 private:
  Engine::Button* TakeButton();
  void ShowStars(Engine::UIImage& star, int earned);

  std::function<void()> _callback;
  Engine::Ref<Engine::Button> _wired;
  int _starsShown = 0;
};

}  // namespace Tessel::Modules::LevelsSystem
