// One popup without a queue: forced replacement, dropped requests, the way in
// on the game's clock, the real-time stay, and the dismiss gestures.
#include <gtest/gtest.h>

#include "Engine/Core/Time.hpp"
#include "MessagingKit.hpp"
#include "TestHost.hpp"

namespace Tessel::Modules::NotificationSystem {
namespace {

// Each test builds its own kit, with or without a fade. Shown, Text and Alpha read the popup
// through that kit, so they must not be called before it is set.
class NotificationTest : public ::testing::Test {
 protected:
  // The time scale is global. Resetting it here also covers a test that fails while time is
  // frozen, so the next test does not start at scale 0.
  ~NotificationTest() override { Engine::Time::SetTimeScale(1.0f); }
  // Converts to frames at 60 a second, and the added 0.5 rounds to the nearest: 1.1 s gives 66
  // frames, 0.1 s gives 6.
  void Seconds(float s) { host.Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  bool Shown() const { return kit->popup->GameObject().ActiveSelf(); }
  std::string Text() const { return kit->popup->text->Text(); }
  float Alpha() const { return kit->popup->GetComponent<Engine::CanvasGroup>()->alpha; }
  // The pointer ends 3 pixels to the right and `up` pixels along y from the press, so Drag(21)
  // goes from (100, 100) to (103, 121).
  static Engine::PointerEventData Drag(float up) {
    Engine::PointerEventData data;
    data.pressPosition = {100.0f, 100.0f};
    data.position = {103.0f, 100.0f + up};
    return data;
  }

  // Declared before kit, so it is built first and destroyed last; the kit's constructor goes
  // through Engine::Runtime::Get().
  Engine::Testing::TestHost host;
  std::unique_ptr<Testing::MessagingKit> kit;
};

TEST_F(NotificationTest, TheSetUpHidesThePopupAndALaterForcedMessageReplacesTheFirstWithItsOwnTiming) {
  kit = std::make_unique<Testing::MessagingKit>();
  EXPECT_EQ(NotificationManager::Instance(), kit->notifier);
  EXPECT_FALSE(Shown());

  kit->notifier->Notify("First", 1.0f, NotificationIconType::Idle, true);
  kit->notifier->Notify("Second", 2.0f, NotificationIconType::Warning, true);
  EXPECT_TRUE(host.log().Contains("Notification => <color=White>Second</color>"));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Text(), "Second");
  // The first message's one second is over here. Had its timer survived the replacement, the popup
  // would be hidden by now. The next wait brings the total to 2.1 s, just past the second
  // message's end.
  Seconds(1.5f);
  EXPECT_TRUE(Shown()) << "the second message has its full two seconds";
  Seconds(0.6f);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(kit->notifier->IsNotifying());
}

TEST_F(NotificationTest, AnUnforcedRequestDuringAMessageIsDroppedAndShownOnceItHasLeft) {
  kit = std::make_unique<Testing::MessagingKit>();
  kit->notifier->Notify("On screen", 1.0f, NotificationIconType::Idle, false);
  kit->notifier->Notify("Dropped", 1.0f, NotificationIconType::Idle, false);
  EXPECT_EQ(Text(), "On screen");
  Seconds(1.1f);
  // A queued "Dropped" would be on screen at this point, and the unforced "Later" would then be
  // refused.
  kit->notifier->Notify("Later", 1.0f, NotificationIconType::Idle, false);
  EXPECT_EQ(Text(), "Later");
  EXPECT_TRUE(Shown());
}

TEST_F(NotificationTest, FrozenTimeHoldsTheWayInButNotAPopupWithoutAnimation) {
  kit = std::make_unique<Testing::MessagingKit>(0.3f);
  Engine::Time::SetTimeScale(0.0f);
  kit->notifier->Notify("Waiting", 0.5f, NotificationIconType::Idle, true);
  // Two seconds would be enough for the whole message, 0.3 s in, 0.5 s stay and 0.3 s out, if the
  // way in ran on real time.
  Seconds(2.0f);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the way in stands still while time is frozen";
  Engine::Time::SetTimeScale(1.0f);
  Seconds(0.35f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  Seconds(0.5f + 0.35f);
  EXPECT_FALSE(Shown());
}

TEST_F(NotificationTest, WithoutAnimationItemsTheStayRunsOnRealTime) {
  kit = std::make_unique<Testing::MessagingKit>();
  Engine::Time::SetTimeScale(0.0f);
  kit->notifier->Notify("Paused", 0.5f, NotificationIconType::Idle, true);
  Seconds(0.6f);
  EXPECT_FALSE(Shown());
}

TEST_F(NotificationTest, ATapPlaysTheWayOutAtOnceAndOnlyASwipeOfMoreThanTwentyPixelsDismisses) {
  kit = std::make_unique<Testing::MessagingKit>(0.3f);
  kit->notifier->Notify("Tap me", 5.0f, NotificationIconType::Idle, true);
  Seconds(0.1f);  // on the way in
  Engine::PointerEventData tap;
  kit->popup->OnPointerClick(tap);
  EXPECT_TRUE(kit->notifier->IsNotifying()) << "leaving";
  // The stay was set to five seconds, so only the tap can have ended the message this early.
  Seconds(0.35f);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(kit->notifier->IsNotifying());

  kit->notifier->Notify("Swipe me", 5.0f, NotificationIconType::Idle, true);
  Seconds(0.4f);
  // 20 pixels is the largest upward move that still keeps the popup. IsShowing turns false as soon
  // as the swipe is accepted, before the way out has played.
  Engine::PointerEventData notEnough = Drag(20.0f), enough = Drag(21.0f);
  kit->popup->OnDrag(notEnough);
  EXPECT_TRUE(kit->popup->IsShowing());
  kit->popup->OnDrag(enough);
  EXPECT_FALSE(kit->popup->IsShowing());
  Seconds(0.35f);
  EXPECT_FALSE(Shown());
}

TEST_F(NotificationTest, AForcedMessageDuringAnEarlyWayOutStaysOnScreen) {
  kit = std::make_unique<Testing::MessagingKit>(0.3f);
  kit->notifier->Notify("Old", 5.0f, NotificationIconType::Idle, true);
  Seconds(0.4f);
  kit->popup->ForceQuit();
  Seconds(0.1f);
  kit->notifier->Notify("No Money", 1.0f, NotificationIconType::Idle, true);
  // The old way out had 0.2 s left when the new message came, so its end falls inside this wait
  // and would hide the popup if it still took effect. The new message needs 0.3 s to come in and
  // then stays for one second, so it is not due to leave yet.
  Seconds(0.5f);  // past the end of the old way out
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(kit->notifier->IsNotifying());
  EXPECT_EQ(Text(), "No Money");
}

}  // namespace
}  // namespace Tessel::Modules::NotificationSystem
