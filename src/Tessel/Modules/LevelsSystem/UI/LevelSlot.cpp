/*
 * Fills one level tile from a record and turns taps into a call of the menu's callback. Setup sets
 * the number, lock and stars and stores the callback; the button is connected to Click, not to the
 * callback itself, so a later Setup can replace the callback without connecting again.
 */
#include "Tessel/Modules/LevelsSystem/UI/LevelSlot.hpp"

#include <algorithm>
#include <string>

#include "Engine/Data/Fields.hpp"
#include "Engine/Data/Instantiate.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::LevelsSystem::LevelSlot, "Tessel.Modules.LevelsSystem.LevelSlot", 0)

namespace Tessel::Modules::LevelsSystem {

void LevelSlot::Describe(Engine::Fields& fields) {
  fields.Field("button", button);
  fields.Field("starTemplate", starTemplate);
  fields.Field("selectedObject", selectedObject);
  fields.Field("nameText", nameText);
  fields.Field("lockedObject", lockedObject);
  fields.Field("maxStars", maxStars, Engine::Range::Between(0, 10));
  fields.Field("missingStarColor", missingStarColor);
}

void LevelSlot::Setup(const LevelData& levelData, bool isActive, std::function<void()> callback) {
  Engine::UIImage* star = starTemplate.Get();
  // The template is only a pattern; ShowStars switches on its copies.
  if (star) star->GameObject().SetActive(false);
  Engine::Button* tap = TakeButton();
  if (tap) tap->interactable = isActive;
  if (Engine::Label* label = nameText.Get()) label->SetText(std::to_string(levelData.LevelIndex()));
  if (Engine::GameObject* lock = lockedObject.Get()) lock->SetActive(!isActive);
  _callback = std::move(callback);
  if (isActive && star) ShowStars(*star, levelData.LevelStars());
  // Filled once per menu build; a second Setup must not make a tap count twice.
  if (tap && _wired.Get() != tap) {
    tap->OnClick.Add(this, &LevelSlot::Click);
    _wired.Reset(tap);
  }
}

void LevelSlot::ShowStars(Engine::UIImage& star, int earned) {
  // With 2 earned and maxStars 3 there are three copies, the last in missingStarColor. With 5
  // earned and maxStars 3, all five show as earned.
  for (int i = 0; i < std::max(earned, maxStars); ++i) {
    Engine::GameObject* copy = Engine::Instantiate(star.GameObject(), star.GameObject().Parent());
    if (i >= earned) copy->GetComponent<Engine::UIImage>()->color = missingStarColor;
    copy->SetActive(true);
  }
  // Counts earned stars only, not the missing ones drawn after them.
  _starsShown = earned;
}

void LevelSlot::SetAsCurrentSelected(bool currentSelected) {
  if (Engine::GameObject* mark = selectedObject.Get()) mark->SetActive(currentSelected);
}

void LevelSlot::Click() {
  // A call through an empty std::function would throw.
  if (_callback) _callback();
}

Engine::Button* LevelSlot::TakeButton() {
  // The button found on the slot's own object is kept in the field, so later calls return the same
  // one.
  if (!button) button.Reset(GetComponent<Engine::Button>());
  return button.Get();
}

void LevelSlot::OnDestroy() {
  // Uses the button that was connected, which may differ from `button` if that field was changed
  // later.
  if (Engine::Button* wired = _wired.Get()) wired->OnClick.Remove(this, &LevelSlot::Click);
}

}  // namespace Tessel::Modules::LevelsSystem
