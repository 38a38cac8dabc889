/*
 * Listens to the button between OnEnable and OnDisable, and on each click plays the sound and
 * flips the panel.
 */
#include "Quenlock/UI/PanelToggleButton.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::UI::PanelToggleButton, "Quenlock.UI.PanelToggleButton", 0)

namespace Quenlock::UI {

void PanelToggleButton::Describe(Engine::Fields& fields) {
  fields.Field("button", button);
  fields.Field("panel", panel);
}

void PanelToggleButton::OnEnable() {
  if (button) button->OnClick.Add(this, &PanelToggleButton::Toggle);
}

void PanelToggleButton::OnDisable() {
  if (button) button->OnClick.Remove(this, &PanelToggleButton::Toggle);
}

void PanelToggleButton::Toggle() {
  if (auto* sounds = Tessel::Modules::SoundSystem::SoundManager::Instance()) sounds->Click();
  // The state is read from the panel at each click, not remembered here, so the toggle stays right
  // when other code opens or closes the panel.
  if (panel) panel->SetActive(!panel->ActiveSelf());
}

}  // namespace Quenlock::UI
