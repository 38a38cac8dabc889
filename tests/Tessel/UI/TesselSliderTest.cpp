// The slider's percentage text.
#include "Tessel/UI/TesselSlider.hpp"

#include <gtest/gtest.h>

#include "TestHost.hpp"

namespace Tessel::UI {
namespace {

// Counts the calls to UpdateValue() and passes them on, which lets the tests see updates even when
// no label is there to show them. It also makes PercentText() public so the rounding can be
// checked without a scene. The remaining tests follow the widget's listener on the slider, from
// enabling to destruction.
class CountingSlider : public TesselSlider {
 public:
  int updates = 0;
  using TesselSlider::PercentText;

 protected:
  void UpdateValue(float value) override {
    ++updates;
    TesselSlider::UpdateValue(value);
  }
};

TEST(TesselSlider, PercentOfTheMaximumRoundedToAWholeNumber) {
  struct Case {
    float value, maximum;
    const char* text;
  };
  // 0.256 is 25.6 percent and rounds up to 26, while 33.3 goes down to 33. A maximum of 0 gives 0%
  // and is not divided by.
  for (const Case& c : {Case{0.5f, 1, "50%"}, Case{0.333f, 1, "33%"}, Case{50, 200, "25%"}, Case{0.256f, 1, "26%"},
                        Case{1, 1, "100%"}, Case{0, 1, "0%"}, Case{3, 0, "0%"}})
    EXPECT_EQ(CountingSlider::PercentText(c.value, c.maximum), c.text) << c.value << " of " << c.maximum;
}

TEST(TesselSlider, ShowsTheSlidersValueOnEnableAndOnEveryChange) {
  Engine::Testing::TestHost host;
  Engine::GameObject* object = host.Create("Volume");
  object->SetActive(false);
  auto* slider = object->AddComponent<Engine::Slider>();
  slider->maxValue = 200;
  auto* widget = object->AddComponent<CountingSlider>();
  object->SetActive(true);  // finds the slider beside it; without a label nothing shows
  EXPECT_EQ(widget->updates, 1);
  slider->SetValue(50);
  EXPECT_EQ(widget->updates, 2);
  auto* label = host.Create("Percent")->AddComponent<Engine::Label>();
  // The label arrives after enabling and is used from the next change on: 150 of 200 is 75%.
  widget->currentValueText = label;
  slider->SetValue(150);
  EXPECT_EQ(label->Text(), "75%");
}

TEST(TesselSlider, ASliderThatOutlivesItsWidgetCallsNothingAfterwards) {
  Engine::Testing::TestHost host;
  Engine::GameObject* sliderObject = host.Create("Slider");
  auto* slider = sliderObject->AddComponent<Engine::Slider>();
  // Slider and widget sit on separate objects, so the widget can be destroyed while the slider
  // lives on.
  Engine::GameObject* widgetObject = host.Create("Widget");
  widgetObject->SetActive(false);
  widgetObject->AddComponent<CountingSlider>()->slider = slider;
  widgetObject->SetActive(true);
  EXPECT_EQ(slider->OnValueChanged.ListenerCount(), 1u);
  Engine::GameObject::Destroy(widgetObject);
  // A frame is run before the count is read, so the destruction has been carried out by then.
  host.Frames(1);
  EXPECT_EQ(slider->OnValueChanged.ListenerCount(), 0u);
  slider->SetValue(0.5f);  // would reach freed memory under ASan if the listener stayed
}

}  // namespace
}  // namespace Tessel::UI
