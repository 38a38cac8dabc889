/*
 * Shows a slider's value as a whole percentage of its maximum. Creation looks for a slider on its
 * own object only when none is assigned, then subscribes to it. Enabling passes the current value
 * through the virtual UpdateValue, so a subclass's extra work runs then too.
 */
#include "Tessel/UI/TesselSlider.hpp"

#include <cmath>
#include <string>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::TesselSlider, "Tessel.UI.TesselSlider", 0)

namespace Tessel::UI {

void TesselSlider::Describe(Engine::Fields& fields) {
  fields.Field("slider", slider);
  fields.Field("currentValueText", currentValueText);
}

void TesselSlider::OnCreate() {
  if (!slider) slider.Reset(GetComponent<Engine::Slider>());
  if (!slider) return;
  slider->OnValueChanged.Add(this, &TesselSlider::OnSliderValueChanged);
  // Kept apart from `slider`, so that OnDestroy unsubscribes from the slider that was subscribed
  // to even if the field is changed later.
  _listenedSlider = slider;
}

// The slider may outlive this component (they can sit on different objects).
void TesselSlider::OnDestroy() {
  if (_listenedSlider) _listenedSlider->OnValueChanged.Remove(this, &TesselSlider::OnSliderValueChanged);
}

void TesselSlider::OnEnable() {
  if (slider) UpdateValue(slider->Value());
}

void TesselSlider::UpdateValue(float newValue) { ShowPercent(newValue); }

void TesselSlider::ShowPercent(float value) {
  if (currentValueText && slider) currentValueText->SetText(PercentText(value, slider->maxValue));
}

std::string TesselSlider::PercentText(float value, float maximum) {
  // The slider's minimum plays no part: 5 with a maximum of 20 shows 25%. Halves round away from
  // zero, so 1 of 8, or 12.5, shows 13%.
  const double percent = double(value) / double(maximum) * 100.0;
  // A slider whose maximum is 0 has no share to show.
  return std::to_string(std::isfinite(percent) ? std::lround(percent) : 0L) + "%";
}

}  // namespace Tessel::UI
