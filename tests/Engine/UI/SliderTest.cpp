/*
 * Drives a slider with simulated pointer positions and direct calls, and checks its value, its
 * change events and where its fill and handle end up. The fixture builds the track afresh for each
 * test and records the values its events carry in order, so a test can compare the whole history
 * with one list.
 */
#include "Engine/UI/Slider.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/UI/UILayout.hpp"
#include "UITestScene.hpp"

namespace Engine {
namespace {

struct Changes {
  std::vector<float> values;
  void Record(float v) { values.push_back(v); }
};

// A 400 x 40 track centred on the screen (200 x 20 px, from x 170 to 370),
// with a fill area and a handle area that span it.
class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    GameObject* track = ui.ImageBox("Track", {0, 0}, {400, 40});
    slider = track->AddComponent<Slider>();
    // The fill has no size of its own and its anchors meet at the left edge, so any width it shows
    // later comes from the slider.
    fill = ui.ImageBox("Fill", {0, 0}, {0, 0}, Stretch("FillArea", track));
    fill->Rect()->anchorMin = {0, 0};
    fill->Rect()->anchorMax = {0, 1};
    handle = ui.ImageBox("Handle", {0, 0}, {20, 40}, Stretch("HandleArea", track));
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->OnValueChanged.Add(&changes, &Changes::Record);
  }
  GameObject* Stretch(const char* name, GameObject* parent) {
    GameObject* area = ui.Box(name, {0, 0}, {0, 0}, parent);
    area->Rect()->anchorMin = {0, 0};
    area->Rect()->anchorMax = {1, 1};
    return area;
  }
  // The screen point at a share of the track: 0.2 gives x 170 + 200 * 0.2 = 210. Shares below 0 or
  // above 1 lie past its ends.
  static glm::vec2 At(float share) { return {170 + 200 * share, 480}; }

  Testing::UITestScene ui;
  Slider* slider = nullptr;
  GameObject* fill = nullptr;
  GameObject* handle = nullptr;
  Changes changes;
};

TEST_F(SliderTest, DragSetsTheValueAndRaisesOneEventPerChange) {
  slider->maxValue = 10;
  // On a range of 10 a share of 0.52 means 5.2, which whole numbers turn into 5.
  slider->wholeNumbers = true;
  ui.Pointer(At(0.2f), true);             // press sets 2 at once
  ui.Pointer(At(0.21f), true);            // still 2: no event
  ui.Pointer(At(0.5f), true);             // 5
  ui.Pointer(At(0.52f), true);            // still 5
  ui.Pointer(At(1.5f), true);             // beyond the end: 10
  ui.Pointer(At(1.6f), true);             // still 10
  ui.Pointer(At(1.6f) + glm::vec2(0, 300), true);  // off the track, x unchanged: still 10
  // If the release position counted, x -30 would pull the value down to the minimum.
  ui.Pointer(At(-1.0f), false);           // released: no change
  EXPECT_EQ(changes.values, (std::vector<float>{2, 5, 10}));
  EXPECT_EQ(slider->Value(), 10.0f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->minValue = 100;
  slider->maxValue = 200;
  // 125 is a quarter of the way from 100 to 200, so the fill ends 50 px along the track, at x 220.
  slider->SetValue(125);
  ui.events.UpdateLayout();
  const UIRect f = UILayout::ScreenBounds(*fill);
  EXPECT_NEAR(f.min.x, 170, 1e-3f);
  EXPECT_NEAR(f.max.x, 220, 1e-3f);
  EXPECT_NEAR(UILayout::ScreenBounds(*handle).Center().x, 220, 1e-3f);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
}

TEST_F(SliderTest, SetValueClampsAndRaisesOnlyOnChange) {
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  // Clamped to the maximum of 1, so the next call, which asks for 1, changes nothing and raises no
  // event.
  slider->SetValue(7.0f);
  slider->SetValue(1.0f);
  slider->SetValueWithoutNotify(0.25f);
  EXPECT_EQ(changes.values, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(slider->Value(), 0.25f);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
  slider->interactable = false;
  ui.Pointer(At(0.5f), true);
  ui.Pointer(At(0.9f), true);
  ui.Pointer(At(0.9f), false);
  EXPECT_TRUE(changes.values.empty());
  EXPECT_EQ(slider->Value(), 0.0f);
}

}  // namespace
}  // namespace Engine
