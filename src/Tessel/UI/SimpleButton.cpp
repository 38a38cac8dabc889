/*
 * Finds the button, captions it and subscribes to its clicks on creation. Without a button,
 * creation ends quietly and no click is handled.
 */
#include "Tessel/UI/SimpleButton.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/UI/Label.hpp"
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"

namespace Tessel::UI {

void SimpleButton::Describe(Engine::Fields& fields) {
  fields.Field("button", button);
  fields.Field("text", text);
  fields.Field("clickSound", clickSound);
  fields.Field("debugMode", debugMode);
}

void SimpleButton::TakeButton() {
  if (!button) button = GameObject().GetComponent<Engine::Button>();
}

void SimpleButton::FillIn() {
  TakeButton();
  if (text.empty() || !button) return;
  if (auto* label = button->GameObject().GetComponentInChildren<Engine::Label>(true)) label->SetText(text);
}

void SimpleButton::OnCreate() {
  // Needed even though FillIn does the same, because FillIn is skipped when there is no text and
  // may be overridden. A repeated call keeps the button already found.
  TakeButton();
  if (!text.empty()) FillIn();
  if (!button) return;
  button->OnClick.Add(this, &SimpleButton::HandleClick);
}

void SimpleButton::Click() {
  if (debugMode) Engine::Debug::Log("Clicked on " + GameObject().Name(), &GameObject());
  // This return skips only the sound; an override's own work after the base call still runs.
  if (!clickSound) return;
  if (auto* sound = Modules::SoundSystem::SoundManager::Instance()) sound->Click();
}

}  // namespace Tessel::UI
