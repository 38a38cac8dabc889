/*
 * Gives the slider the saved float's limits on creation and its current value on each enable,
 * while UpdateValue carries the slider's value back to the saved float.
 */
#include "Tessel/UI/SaveValueSlider.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::SaveValueSlider, "Tessel.UI.SaveValueSlider", 0)

namespace Tessel::UI {

void SaveValueSlider::Describe(Engine::Fields& fields) {
  TesselSlider::Describe(fields);
  fields.Field("saveValueFloat", saveValueFloat);
}

void SaveValueSlider::OnCreate() {
  TesselSlider::OnCreate();
  if (!slider || !saveValueFloat) return;
  slider->minValue = saveValueFloat->MinValue();
  slider->maxValue = saveValueFloat->MaxValue();
}

void SaveValueSlider::OnEnable() {
  if (!slider || !saveValueFloat) return;
  slider->SetValue(saveValueFloat->CurrentValue());
  // Called directly so that the percentage text is refreshed whether or not SetValue raises a
  // change event.
  UpdateValue(saveValueFloat->CurrentValue());
}

void SaveValueSlider::UpdateValue(float newValue) {
  ShowPercent(newValue);
  // Saves what the slider holds, not the argument, which only feeds the text.
  if (saveValueFloat && slider) saveValueFloat->SetValue(slider->Value());
}

}  // namespace Tessel::UI
