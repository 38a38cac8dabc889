/*
 * Sends scripted touch and mouse events through the input system and checks that they reach the UI
 * as presses and clicks, and that fingers report whether they are over it. Events are queued on
 * the scripted backend and take effect when a frame runs, so each step queues first and then steps
 * the host.
 */
#include "Engine/UI/UIInputFeed.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "Engine/Input/Input.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/UI/Button.hpp"
#include "UITestScene.hpp"

namespace Engine {
namespace {

struct Clicks {
  int count = 0;
  void Count() { ++count; }
};

class UIInputFeedTest : public ::testing::Test {
 protected:
  UIInputFeedTest() {
    auto backend = std::make_unique<ScriptedInput>();
    // Kept as a plain pointer because the input system takes over ownership; it is valid only
    // while this backend stays set.
    script = backend.get();
    Input::Current()->SetBackend(std::move(backend));
    button = ui.ImageBox("Button", {0, 0}, {200, 200})->AddComponent<Button>();
    button->OnClick.Add(&clicks, &Clicks::Count);
    ui.host.Frames(1);  // lays the canvas out
  }
  // Events of one gesture must share a touch id, so a test passes another id to begin a new
  // finger.
  void Frame(InputEvent::Type type, glm::vec2 position, std::int64_t touch = 5) {
    InputEvent e{type};
    e.touch = touch;
    e.position = position;
    script->Queue(e);
    ui.host.Frames(1);
  }

  Testing::UITestScene ui;
  ScriptedInput* script = nullptr;
  Button* button = nullptr;
  Clicks clicks;
};

TEST_F(UIInputFeedTest, FingerTapClicksAndFingersKnowWhetherTheyAreOverTheUI) {
  Frame(InputEvent::Type::TouchDown, {270, 480});
  std::vector<Finger> fingers = Input::Fingers();
  ASSERT_EQ(fingers.size(), 1u);
  EXPECT_TRUE(fingers[0].StartedOverUI);
  // Where the finger started is remembered for the whole touch, while IsOverUI follows its present
  // position.
  Frame(InputEvent::Type::TouchMove, {20, 20});  // off the button
  fingers = Input::Fingers();
  EXPECT_TRUE(fingers[0].StartedOverUI);
  EXPECT_FALSE(fingers[0].IsOverUI);
  // Leaving the button and coming back before the release still counts as a click.
  Frame(InputEvent::Type::TouchUp, {270, 480});
  EXPECT_EQ(clicks.count, 1);

  Frame(InputEvent::Type::TouchDown, {20, 20}, 6);
  EXPECT_FALSE(Input::Fingers()[0].StartedOverUI);
  Frame(InputEvent::Type::TouchUp, {20, 20}, 6);
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(UIInputFeedTest, FingerDownAndUpInOneFrameStillClicks) {
  InputEvent down{InputEvent::Type::TouchDown}, up{InputEvent::Type::TouchUp};
  down.touch = up.touch = 9;
  down.position = up.position = {270, 480};
  script->Queue(down);
  script->Queue(up);
  // Both events arrive in this single frame, so the press has to be handled before the release,
  // not lost because the finger is already up.
  ui.host.Frames(1);
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(UIInputFeedTest, MouseClickGoesThroughTheMousePointer) {
  Frame(InputEvent::Type::MouseDown, {270, 480});
  EXPECT_TRUE(ui.events.IsPointerPressed(UIInputFeed::MousePointerId));
  Frame(InputEvent::Type::MouseUp, {270, 480});
  EXPECT_FALSE(ui.events.IsPointerPressed(UIInputFeed::MousePointerId));
  EXPECT_EQ(clicks.count, 1);
}

}  // namespace
}  // namespace Engine
