/*
 * Exercises key, mouse and finger state by queuing events on the fixture's scripted backend and
 * running one frame to apply them. Keys and buttons are read by polling. Fingers are read both by
 * polling and through the lists that FingerLog fills from the down and up events, so the two views
 * can be compared. Down and up answers belong to the frame just run, so they have to be checked
 * before the next Frame call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.hpp"
#include "InputTestSupport.hpp"

namespace {

using namespace InputTesting;
using Engine::Finger;
using Engine::Input;
using Engine::Key;

// Bundles the three answers about a key so that one comparison covers them all. The order of the
// fields is what the braces in the tables below rely on.
struct KeyState {
  bool held, down, up;
  bool operator==(const KeyState&) const = default;
};

KeyState StateOf(Key key) { return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)}; }

class InputKeys : public InputFixture {};

TEST_F(InputKeys, HeldLastsWhileDownAndUpReportOnlyTheirFrame) {
  struct Step {
    std::vector<Type> events;
    KeyState expected;
  };
  // The rows run in order on one key, each starting from the state the row before left. After the
  // tap the key is already released, so the KeyUp in the last row must not report an up.
  const std::vector<Step> steps = {
      {{Type::KeyDown}, {true, true, false}},
      {{}, {true, false, false}},
      {{Type::KeyDown}, {true, false, false}},  // a repeat is not a new press
      {{Type::KeyUp}, {false, false, true}},
      {{}, {false, false, false}},
      {{Type::KeyDown, Type::KeyUp}, {false, true, true}},  // a tap inside one frame
      {{Type::KeyUp}, {false, false, false}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // A row without events still runs a frame, which is what ends the down and up answers of the
    // row before.
    for (Type t : steps[i].events) script->Queue(KeyEvent(t, Key::Space));
    host.Frames(1);
    EXPECT_EQ(StateOf(Key::Space), steps[i].expected) << "frame " << i + 1;
    // A key that gets no events has to stay untouched by those of Space.
    EXPECT_EQ(StateOf(Key::LeftShift), (KeyState{false, false, false})) << "frame " << i + 1;
  }
}

TEST_F(InputKeys, ChordsReadEachKeyOnItsOwn) {
  Frame({KeyEvent(Type::KeyDown, Key::LeftShift)});
  Frame({KeyEvent(Type::KeyDown, Key::S)});
  EXPECT_TRUE(Input::GetKey(Key::LeftShift));
  // Shift went down a frame earlier, so it is still held but no longer newly pressed, while S is
  // new in this frame.
  EXPECT_FALSE(Input::GetKeyDown(Key::LeftShift));
  EXPECT_TRUE(Input::GetKeyDown(Key::S));
  EXPECT_FALSE(Input::GetKeyDown(Key::W));
}

// Uses no fixture, so no runtime exists and Current is null. The static queries must then answer
// "not pressed" or an empty list.
TEST(InputWithoutRuntime, AnswersNothingPressed) {
  EXPECT_EQ(Input::Current(), nullptr);
  EXPECT_FALSE(Input::GetKey(Key::Space));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::Fingers().empty());
}

// Records the finger events as a component would.
class FingerLog : public InputFixture {
 protected:
  // The lists keep copies, so each entry shows the finger as it was at its event, even after it
  // has moved or lifted.
  FingerLog() {
    Input::OnFingerDown.Add([this](const Finger& f) { downs.push_back(f); });
    Input::OnFingerUp.Add([this](const Finger& f) { ups.push_back(f); });
  }
  std::vector<Finger> downs, ups;
};

TEST_F(FingerLog, DownMoveUpCarryStartAndCurrentPositions) {
  Frame({Touch(Type::TouchDown, 7, 100, 200)});
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].StartScreenPosition, glm::vec2(100, 200));
  EXPECT_EQ(downs[0].ScreenPosition, glm::vec2(100, 200));
  EXPECT_FALSE(downs[0].IsMouse);
  // The Id is taken from the event rather than assumed to be the touch number 7, and then ties the
  // live finger and the up event to this one.
  const int id = downs[0].Id;

  Frame({Touch(Type::TouchMove, 7, 150, 260)});
  std::optional<Finger> live = Input::FindFinger(id);
  ASSERT_TRUE(live);
  EXPECT_EQ(live->StartScreenPosition, glm::vec2(100, 200));
  EXPECT_EQ(live->ScreenPosition, glm::vec2(150, 260));
  EXPECT_TRUE(ups.empty());

  Frame({Touch(Type::TouchUp, 7, 160, 270)});
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].Id, id);
  EXPECT_EQ(ups[0].StartScreenPosition, glm::vec2(100, 200));
  // The up event carries its own position: the finger ends at (160, 270) without a move there
  // first.
  EXPECT_EQ(ups[0].ScreenPosition, glm::vec2(160, 270));
  EXPECT_FALSE(Input::FindFinger(id));
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(FingerLog, TwoFingersAtOnceAreSeparateAndLiftInAnyOrder) {
  Frame({Touch(Type::TouchDown, 1, 10, 20)});
  // The older finger moves after the newer one has landed, which must not change their order in
  // the list.
  Frame({Touch(Type::TouchDown, 2, 300, 400), Touch(Type::TouchMove, 1, 15, 20)});
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_NE(downs[0].Id, downs[1].Id);
  std::vector<Finger> both = Input::Fingers();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].Id, downs[0].Id);  // oldest first
  EXPECT_EQ(both[0].ScreenPosition, glm::vec2(15, 20));
  EXPECT_EQ(both[1].ScreenPosition, glm::vec2(300, 400));

  Frame({Touch(Type::TouchUp, 1, 15, 20)});
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].Id, downs[0].Id);
  ASSERT_EQ(Input::Fingers().size(), 1u);
  // Once the first finger is gone the second one sits at index 0, so only the Id tells which
  // finger it is.
  EXPECT_EQ(Input::Fingers()[0].Id, downs[1].Id);

  Frame({Touch(Type::TouchUp, 2, 300, 400)});
  ASSERT_EQ(ups.size(), 2u);
  EXPECT_EQ(ups[1].Id, downs[1].Id);
}

TEST_F(FingerLog, ATouchIdUsedAgainMakesANewFinger) {
  // All three events fall into one frame and none may be merged: two downs and one up are
  // reported, and one finger stays live.
  Frame({Touch(Type::TouchDown, 1, 10, 10), Touch(Type::TouchUp, 1, 10, 10),
         Touch(Type::TouchDown, 1, 20, 20)});
  ASSERT_EQ(downs.size(), 2u);
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_NE(downs[0].Id, downs[1].Id);
  EXPECT_EQ(Input::Fingers().size(), 1u);
}

TEST_F(FingerLog, OverUIFlagsComeFromTheHook) {
  Input::SetOverUIHook([](glm::vec2 p) { return p.y > 800; });  // a bar along the top
  Frame({Touch(Type::TouchDown, 1, 100, 900), Touch(Type::TouchDown, 2, 100, 100)});
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_TRUE(downs[0].StartedOverUI);
  EXPECT_TRUE(downs[0].IsOverUI);
  EXPECT_FALSE(downs[1].StartedOverUI);

  // The fingers swap sides of the y = 800 border: the first goes from 900 to 300, the second from
  // 100 to 850. StartedOverUI keeps the answer from the down, while IsOverUI follows the current
  // position.
  Frame({Touch(Type::TouchMove, 1, 100, 300), Touch(Type::TouchMove, 2, 100, 850)});
  const std::vector<Finger> now = Input::Fingers();
  EXPECT_TRUE(now[0].StartedOverUI);
  EXPECT_FALSE(now[0].IsOverUI);
  EXPECT_FALSE(now[1].StartedOverUI);
  EXPECT_TRUE(now[1].IsOverUI);
}

TEST_F(FingerLog, PrimaryMouseButtonIsAFingerAndThePointer) {
  Frame({Mouse(Type::MouseDown, 50, 60)});
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_TRUE(downs[0].IsMouse);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec2(50, 60));

  Frame({Mouse(Type::MouseMove, 80, 90)});
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::Fingers().at(0).ScreenPosition, glm::vec2(80, 90));
  EXPECT_EQ(Input::Fingers().at(0).StartScreenPosition, glm::vec2(50, 60));

  Engine::InputEvent up{Type::MouseUp};
  // Without a position the finger has to lift where it last was, at (80, 90) from the move.
  up.hasPosition = false;
  Frame({up});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].ScreenPosition, glm::vec2(80, 90));
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(FingerLog, OtherMouseButtonsAreNoFingers) {
  // Buttons 1 and 2 change the button state but must raise no finger event.
  Frame({Mouse(Type::MouseDown, 5, 5, 1), Mouse(Type::MouseDown, 5, 5, 2)});
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(2));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(downs.empty());
  EXPECT_FALSE(Input::GetMouseButton(3));  // out of range reads as not pressed
}

TEST_F(FingerLog, FirstTouchDrivesThePointerUntilItLifts) {
  // The second touch lands last in the same frame, yet the pointer stays at (10, 10): it follows
  // the first touch and not the latest event.
  Frame({Touch(Type::TouchDown, 1, 10, 10), Touch(Type::TouchDown, 2, 400, 400)});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec2(10, 10));

  Frame({Touch(Type::TouchMove, 2, 420, 420), Touch(Type::TouchMove, 1, 30, 30)});
  EXPECT_EQ(Input::MousePosition(), glm::vec2(30, 30));

  Frame({Touch(Type::TouchUp, 1, 30, 30)});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // The second touch is still down and moving, but the pointer keeps the place where the first one
  // lifted, (30, 30).
  Frame({Touch(Type::TouchMove, 2, 440, 440)});
  EXPECT_FALSE(Input::GetMouseButton(0));  // the second touch does not take over
  EXPECT_EQ(Input::MousePosition(), glm::vec2(30, 30));
}

// The finger events arrive before the frame's first update, as the paddle expects.
class FingerReader : public Engine::Component {
 public:
  // Takes one sample per update, so the list has an entry for each frame the component was updated
  // in.
  void OnUpdate() override { seen.push_back(Input::Fingers().size()); }
  std::vector<std::size_t> seen;
};

TEST_F(FingerLog, EventsArriveBeforeTheFramesUpdates) {
  auto* reader = host.Create("Reader")->AddComponent<FingerReader>();
  Frame({Touch(Type::TouchDown, 1, 1, 1)});
  Frame({Touch(Type::TouchUp, 1, 1, 1)});
  // The down is already visible in the first update and the up in the second. Had the updates run
  // before the events, the list would read 0, 1.
  EXPECT_EQ(reader->seen, (std::vector<std::size_t>{1, 0}));
}

}  // namespace
