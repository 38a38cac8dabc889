#pragma once
// Shows a UI slider's value as a whole-number percentage of its maximum
// ("50%" at 0.5 on a slider from 0 to 1). The minimum is not subtracted, so
// the text is a true share of the range only when the minimum is 0.
#include "Engine/Core/Event.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/Slider.hpp"

namespace Tessel::UI {

class TesselSlider : public Engine::Component {
 public:
  Engine::Ref<Engine::Slider> slider;  // the one on the own object when empty
  Engine::Ref<Engine::Label> currentValueText;  // may be empty

  void Describe(Engine::Fields& fields) override;

 protected:
  // Takes the slider on the own object when none is set, and listens to its
  // value for as long as this component lives.
  void OnCreate() override;
  void OnEnable() override;
  virtual void UpdateValue(float newValue);
  void OnDestroy() override;

  // "0%" .. "100%": the value over the slider's maximum, rounded to a whole number.
  static std::string PercentText(float value, float maximum);
  void ShowPercent(float value);

 private:
  void OnSliderValueChanged(float value) { UpdateValue(value); }
  Engine::Ref<Engine::Slider> _listenedSlider;
};

}  // namespace Tessel::UI
