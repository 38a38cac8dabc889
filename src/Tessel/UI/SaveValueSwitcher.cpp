/*
 * Keeps a switch and a saved bool in step in both directions. SetValue writes the saved bool
 * before it updates the switch, while OnSaveValueChanged only reads, so an outside change is not
 * written back. The subscription lasts from enable to disable, and Setup on the next enable
 * catches up with changes made in between.
 */
#include "Tessel/UI/SaveValueSwitcher.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::SaveValueSwitcher, "Tessel.UI.SaveValueSwitcher", 0)

namespace Tessel::UI {

void SaveValueSwitcher::Describe(Engine::Fields& fields) {
  Switcher::Describe(fields);
  fields.Field("saveValueBool", saveValueBool);
}

void SaveValueSwitcher::OnEnable() {
  if (saveValueBool) saveValueBool->OnValueChanged.Add(this, &SaveValueSwitcher::OnSaveValueChanged);
  Setup(initValue);
}

void SaveValueSwitcher::OnDisable() {
  if (saveValueBool) saveValueBool->OnValueChanged.Remove(this, &SaveValueSwitcher::OnSaveValueChanged);
}

void SaveValueSwitcher::Setup(bool) {
  if (saveValueBool) SetValue(saveValueBool->CurrentValue(), true);
}

void SaveValueSwitcher::SetValue(bool newValue, bool force) {
  if (!force && newValue == IsOn()) return;
  if (saveValueBool) saveValueBool->SetValue(newValue);
  SetIsOn(newValue);
  UpdateUI(force);
}

void SaveValueSwitcher::OnSaveValueChanged(bool) {
  if (saveValueBool) SetIsOn(saveValueBool->CurrentValue());
  // SetIsOn leaves the handle where it is, so the slide is started separately.
  UpdateUI(false);
}

}  // namespace Tessel::UI
