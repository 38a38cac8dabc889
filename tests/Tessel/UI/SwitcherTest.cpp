// The switch's handle, events, drags and its saved-value variant; the saved-value slider.
#include "Tessel/UI/Switcher.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Tessel/UI/SaveValueSlider.hpp"
#include "Tessel/UI/SaveValueSwitcher.hpp"
#include "TestHost.hpp"

namespace Tessel::UI {
namespace {
using Modules::SaveValueSystem::SaveValueBool;
using Modules::SaveValueSystem::SaveValueFloat;

// Each test gets its own host and builds one switch through Make, which records every
// OnValueChanged value in events. A test sets up the fields it needs, activates the object to run
// the enable path, then drives the switch with Toggle, SetValue or hand-made drag data and
// compares the handle's position, its colour and the recorded events.
class SwitcherTest : public ::testing::Test {
 protected:
  // The time scale is static state that outlives a fixture, so a test that sets it to zero would
  // leave later tests paused without this reset.
  ~SwitcherTest() override { Engine::Time::SetTimeScale(1.0f); }

  // A 200 wide track with an 80 wide handle, not yet active.
  template <typename T = Switcher>
  T& Make() {
    object = host.Create("Switch");
    // Inactive while it is put together, so that a test can still change initValue or
    // saveValueBool before the first enable reads them.
    object->SetActive(false);
    object->AddRect().sizeDelta = {200, 80};
    auto* track = object->AddComponent<Engine::UIImage>();
    knob = host.Create("Handle", object);
    knob->AddRect().sizeDelta = {80, 80};
    auto* handle = knob->AddComponent<Engine::UIImage>();
    T* widget = object->AddComponent<T>();
    widget->container = track;
    widget->handle = handle;
    widget->clickSound = false;
    // Subscribed before activation, so a change made by the first enable is recorded too.
    widget->OnValueChanged.Add([this](bool v) { events.push_back(v); });
    return *widget;
  }
  // Reads through knob, which is null until Make has run.
  float HandleX() const { return knob->Rect()->anchoredPosition.x; }
  Engine::Color HandleColor() const { return knob->GetComponent<Engine::UIImage>()->color; }
  // Both points share one y, so the drag is purely horizontal: Drag(300, 150) is 150 pixels to the
  // left.
  static Engine::PointerEventData Drag(float fromX, float toX) {
    Engine::PointerEventData data;
    data.pressPosition = {fromX, 10};
    data.position = {toX, 10};
    return data;
  }
  // Counts 60 frames to a second; adding 0.5 rounds to the nearest frame, so 0.15 s gives 9 frames
  // even if the product falls just under 9.
  void Seconds(double s) { host.Frames(static_cast<int>(s * 60.0 + 0.5)); }

  Engine::Testing::TestHost host;
  Engine::GameObject* object = nullptr;
  Engine::GameObject* knob = nullptr;
  std::vector<bool> events;
};

TEST_F(SwitcherTest, EachEnableJumpsToInitValueAndAForcedSetReappliesSilently) {
  Switcher& sw = Make();
  object->SetActive(true);
  EXPECT_TRUE(sw.IsOn());
  EXPECT_EQ(events, std::vector<bool>{true}) << "false at first, so initValue is a change";
  EXPECT_EQ(HandleX(), 40.0f) << "200 / 2 - 80 / 2 - the inset of 20";
  EXPECT_EQ(HandleColor(), sw.onColor);
  // Moved off its place by hand, so the forced set of an unchanged value has something to put
  // back.
  knob->Rect()->anchoredPosition.x = 0.0f;
  sw.SetValue(true, true);
  EXPECT_EQ(HandleX(), 40.0f);
  EXPECT_EQ(events.size(), 1u);
  sw.Toggle();
  Seconds(0.5);
  EXPECT_NEAR(HandleX(), -40.0f, 1e-3f);
  EXPECT_EQ(HandleColor(), sw.offColor);
  object->SetActive(false);
  // No frames run between this enable and the checks, so the handle must jump to 40 rather than
  // slide from -40.
  object->SetActive(true);
  EXPECT_TRUE(sw.IsOn());
  EXPECT_EQ(events, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(HandleX(), 40.0f);
}

TEST_F(SwitcherTest, TheHandleMovesOnRealTimeWhileTheGameIsPaused) {
  Switcher& sw = Make();
  object->SetActive(true);
  Engine::Time::SetTimeScale(0.0f);
  sw.Toggle();
  EXPECT_FALSE(sw.IsOn());
  Seconds(0.15);
  EXPECT_LT(HandleX(), 40.0f) << "under way at once";
  Seconds(0.25);
  EXPECT_NEAR(HandleX(), -40.0f, 1e-3f);
  EXPECT_EQ(HandleColor(), sw.offColor);
  sw.Toggle();
  Seconds(0.05);
  // Off, on, then off again 3 frames later: the handle must end at -40, so the interrupted slide
  // to the right may not finish afterwards.
  sw.Toggle();  // a change before the slide ends takes it over
  Seconds(0.4);
  EXPECT_NEAR(HandleX(), -40.0f, 1e-3f);
  EXPECT_EQ(HandleColor(), sw.offColor);
}

TEST_F(SwitcherTest, OnlyADragOfMoreThanHalfTheTrackSetsIt) {
  Switcher& sw = Make();
  sw.initValue = false;
  object->SetActive(true);
  events.clear();
  Engine::PointerEventData data = Drag(100, 200);
  sw.OnBeginDrag(data);
  sw.OnDrag(data);  // exactly half: nothing
  EXPECT_FALSE(sw.IsOn());
  // 100.5 of 200 units is just past half. There is no new OnBeginDrag, so this continues the drag
  // that has changed nothing so far.
  data = Drag(100, 200.5f);
  sw.OnDrag(data);
  EXPECT_TRUE(sw.IsOn());
  sw.OnDrag(data);  // right again on a switch that is on: nothing
  EXPECT_EQ(events, std::vector<bool>{true});
  data = Drag(300, 150);
  // A new drag has to begin here, because the previous one has already used its single change.
  sw.OnBeginDrag(data);
  sw.OnDrag(data);
  EXPECT_FALSE(sw.IsOn());
}

// Back and forth across the track in one drag: the first change stands.
TEST_F(SwitcherTest, OneDragMakesAtMostOneChange) {
  Switcher& sw = Make();
  object->SetActive(true);  // on
  events.clear();
  Engine::PointerEventData data = Drag(300, 350);
  sw.OnBeginDrag(data);
  sw.OnDrag(data);  // right on a switch that is on: no change yet
  data = Drag(300, 150);
  sw.OnDrag(data);
  EXPECT_FALSE(sw.IsOn());
  data = Drag(300, 450);
  sw.OnDrag(data);
  EXPECT_FALSE(sw.IsOn()) << "the same drag does not switch back";
  EXPECT_EQ(events, std::vector<bool>{false});
  // The data is unchanged, still 150 to the right; beginning a drag is what allows a change again.
  sw.OnBeginDrag(data);  // the next drag may
  sw.OnDrag(data);
  EXPECT_TRUE(sw.IsOn());
}

// The drag is measured in the track's units: a track drawn at half size
// needs half the pixels.
TEST_F(SwitcherTest, TheDragIsMeasuredInTheTracksOwnUnits) {
  Switcher& sw = Make();
  // Half scale turns 60 pixels into 60 / 0.5 = 120 track units, past the limit of 100, while 60
  // unscaled would not be enough.
  object->Transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  object->SetActive(true);
  Engine::PointerEventData data = Drag(100, 40);  // 60 pixels, 120 track units
  sw.OnBeginDrag(data);
  sw.OnDrag(data);
  EXPECT_FALSE(sw.IsOn());
  data = Drag(100, 150);  // 50 pixels: exactly half the track
  sw.OnBeginDrag(data);
  sw.OnDrag(data);
  EXPECT_FALSE(sw.IsOn());
}

TEST_F(SwitcherTest, ASavedSwitchShowsItsSavedValueAndWritesEveryFlip) {
  SaveValueBool music;
  music.itemID = "Music";
  music.Setup();
  music.SetValue(false);
  music.Save();
  auto& sw = Make<SaveValueSwitcher>();
  sw.saveValueBool = &music;
  object->SetActive(true);  // initValue true is ignored: the saved false shows
  EXPECT_FALSE(sw.IsOn());
  EXPECT_EQ(HandleX(), -40.0f);
  EXPECT_TRUE(music.HasChanged()) << "enabling writes the saved value again";
  sw.Toggle();
  EXPECT_TRUE(music.CurrentValue());
  // Only the toggle is listed: the switch starts false, so showing the saved false on enable
  // raised no event.
  EXPECT_EQ(events, std::vector<bool>{true});
  music.SetValue(false);  // changed elsewhere: the switch follows
  EXPECT_FALSE(sw.IsOn());
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
  object->SetActive(false);
  music.SetValue(true);  // not listening while disabled
  EXPECT_FALSE(sw.IsOn());
}

TEST_F(SwitcherTest, ASavedSliderTakesTheSavedRangeAndWritesItsValue) {
  SaveValueFloat volume;
  volume.maxValue = 2.0f;
  volume.initValue = 0.5f;
  volume.Setup();
  Engine::GameObject* sliderObject = host.Create("Volume");
  sliderObject->SetActive(false);
  auto* slider = sliderObject->AddComponent<Engine::Slider>();
  auto* label = host.Create("Percent")->AddComponent<Engine::Label>();
  auto* widget = sliderObject->AddComponent<SaveValueSlider>();
  widget->saveValueFloat = &volume;
  widget->currentValueText = label;
  sliderObject->SetActive(true);
  EXPECT_EQ(slider->maxValue, 2.0f);
  EXPECT_EQ(slider->Value(), 0.5f);
  // The label shows the share of the maximum, not the raw value: 0.5 / 2 is 25%, and 1.5 / 2 below
  // is 75%.
  EXPECT_EQ(label->Text(), "25%");
  slider->SetValue(1.5f);
  EXPECT_EQ(volume.CurrentValue(), 1.5f);
  EXPECT_TRUE(volume.HasChanged());
  EXPECT_EQ(label->Text(), "75%");
}

}  // namespace
}  // namespace Tessel::UI
