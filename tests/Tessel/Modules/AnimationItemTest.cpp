// Animation items play on real time, jump to their start value at once and
// replace an earlier play; loops follow their own clocks.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Tessel/Modules/AnimationSystem/AnimationItemGroup.hpp"
#include "Tessel/Modules/AnimationSystem/FadeAnimationItem.hpp"
#include "Tessel/Modules/AnimationSystem/MoveAnimationItem.hpp"
#include "Tessel/Modules/AnimationSystem/MoveAnimationLoop.hpp"
#include "Tessel/Modules/AnimationSystem/RotateAnimationItem.hpp"
#include "Tessel/Modules/AnimationSystem/RotateAnimationLoop.hpp"
#include "Tessel/Modules/AnimationSystem/ScaleAnimationItem.hpp"
#include "Tessel/Modules/AnimationSystem/ScaleAnimationLoop.hpp"
#include "TestHost.hpp"

namespace Tessel::Modules::AnimationSystem {
namespace {

// Plays animation items and loops on a test host and checks the transform, alpha or anchored
// position they leave after a counted number of frames. Items are built on an inactive object, so
// a test can set their fields first; activating the object then starts the play, and Seconds steps
// the host at 60 frames a second. The time scale is shared by the whole process, so the fixture
// puts it back to 1 after each test.
class AnimationTest : public ::testing::Test {
 protected:
  // Some tests end with the time scale at 0. Left there, it would freeze the loops of the next
  // test in the same process.
  ~AnimationTest() override { Engine::Time::SetTimeScale(1.0f); }

  // An item on a fresh inactive object, so fields can be set before it is enabled.
  template <typename T>
  T* Item(Engine::GameObject*& object) {
    object = host.Create("Item");
    object->AddRect();
    // Must come before AddComponent: on an active object the item could play with its default
    // fields before the test has set them.
    object->SetActive(false);
    T* item = object->AddComponent<T>();
    item->target = object;
    return item;
  }
  // Rounds instead of truncating, so a product just under a whole number does not lose a frame:
  // 0.15 s gives 9 frames.
  void Seconds(double s) { host.Frames(static_cast<int>(std::lround(s * 60.0))); }

  Engine::Testing::TestHost host;
};

TEST_F(AnimationTest, ScaleItemGrowsFromNothingAndBackWhileTheGameIsPaused) {
  Engine::GameObject* object = nullptr;
  Item<ScaleAnimationItem>(object);
  // Stopped before the object is activated, so the growth below can come only from real time.
  Engine::Time::SetTimeScale(0.0f);
  object->SetActive(true);  // plays at start
  EXPECT_EQ(object->Transform().LocalScale(), glm::vec3(0.0f)) << "jumps to `from` at once";
  Seconds(0.25);
  EXPECT_NEAR(object->Transform().LocalScale().x, 0.5f, 0.02f) << "in-out-sine: half way at half time";
  Seconds(0.25);
  EXPECT_EQ(object->Transform().LocalScale(), glm::vec3(1.0f));
  auto* item = object->GetComponent<ScaleAnimationItem>();
  item->AnimateReverse();
  // A reverse play also jumps to its own start at once, which here is the `to` value of 1, already
  // reached.
  EXPECT_EQ(object->Transform().LocalScale(), glm::vec3(1.0f));
  Seconds(0.5);
  EXPECT_EQ(object->Transform().LocalScale(), glm::vec3(0.0f));
}

TEST_F(AnimationTest, FadeItemHoldsItsStartAlphaDuringTheDelay) {
  Engine::GameObject* object = nullptr;
  auto* item = Item<FadeAnimationItem>(object);
  auto* group = object->AddComponent<Engine::CanvasGroup>();
  item->delay = 1.0f;
  object->SetActive(true);
  EXPECT_EQ(item->canvasGroup.Get(), group) << "found on its own object";
  // 54 frames, still inside the 1 s delay. The next 36 bring the total to 1.5 s, the delay plus
  // the 0.5 s fade.
  Seconds(0.9);
  EXPECT_EQ(group->alpha, 0.0f);
  Seconds(0.6);
  EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(AnimationTest, PlayingAgainRestartsFromTheStartValue) {
  Engine::GameObject* object = nullptr;
  auto* item = Item<MoveAnimationItem>(object);
  item->from = {0, 0, 0};
  item->to = {100, 50, 0};
  object->SetActive(true);
  // Leaves the first play 0.1 s short of its end, so it would still be running during the second
  // if it were not replaced.
  Seconds(0.4);
  const Engine::Tween second = item->Animate();
  EXPECT_EQ(object->Rect()->anchoredPosition, glm::vec2(0.0f));
  // 0.65 s after the first play began. Had that one gone on, x would be at 100 by now instead of
  // half way.
  Seconds(0.25);
  EXPECT_NEAR(object->Rect()->anchoredPosition.x, 50.0f, 2.0f) << "the first play no longer pulls it on";
  Seconds(0.3);
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(object->Rect()->anchoredPosition, glm::vec2(100.0f, 50.0f)) << "not snapped, not relative";
}

TEST_F(AnimationTest, GroupPlaysItsItemsTogetherAndEndsWithTheLast) {
  Engine::GameObject* a = nullptr;
  Engine::GameObject* b = nullptr;
  auto* rotate = Item<RotateAnimationItem>(a);
  rotate->to = {0, 0, 90};
  auto* scale = Item<ScaleAnimationItem>(b);
  scale->delay = 0.5f;
  for (Engine::GameObject* item : {a, b}) {
    // Only the group may start these two. Looking them up by the base class works for both item
    // types.
    item->GetComponent<BaseAnimationItem>()->playAtStart = false;
    item->SetActive(true);
  }
  Engine::GameObject* holder = host.Create("Group");
  // Inactive until the item list is filled, because the group plays as soon as it is enabled.
  holder->SetActive(false);
  auto* group = holder->AddComponent<AnimationItemGroup>();
  group->items = {rotate, scale};
  holder->SetActive(true);
  Engine::Time::SetTimeScale(0.0f);
  // The rotation takes 0.5 s and is done, while the scale item has only just used up its 0.5 s
  // delay and still shows its start value.
  Seconds(0.5);
  EXPECT_NEAR(a->Transform().EulerAngles().z, 90.0f, 0.01f);
  EXPECT_EQ(b->Transform().LocalScale(), glm::vec3(0.0f));
  const Engine::Tween reverse = group->AnimateReverse();
  Seconds(0.9);
  EXPECT_TRUE(reverse.IsActive()) << "the delayed member runs until 1 s";
  // 1.05 s into the reverse play, past the scale item's 0.5 s delay plus 0.5 s run. The rotation
  // was back at 0 long before.
  Seconds(0.15);
  EXPECT_FALSE(reverse.IsActive());
  EXPECT_NEAR(a->Transform().EulerAngles().z, 0.0f, 0.01f);
  EXPECT_EQ(b->Transform().LocalScale(), glm::vec3(0.0f));
}

TEST_F(AnimationTest, OnlyATimeIndependentScaleLoopMovesAtTimeScaleZero) {
  Engine::GameObject* mover = host.Create("Mover");
  auto* move = mover->AddComponent<MoveAnimationLoop>();
  Engine::GameObject* turner = host.Create("Turner");
  turner->AddComponent<RotateAnimationLoop>()->magnitudeX = 0.0f;
  Engine::GameObject* pulser = host.Create("Pulser");
  pulser->AddComponent<ScaleAnimationLoop>()->timeIndependent = true;
  host.Frames(6);
  const glm::vec3 moved = mover->Transform().Position();
  // Six frames make 0.1 s, and the displacement is the sine of time times speed, with a magnitude
  // of 1.
  EXPECT_NEAR(moved.x, std::sin(0.1f * move->speed), 1e-4f);
  const glm::vec3 turned = turner->Transform().EulerAngles();
  const glm::vec3 pulsed = pulser->Transform().LocalScale();
  Engine::Time::SetTimeScale(0.0f);
  host.Frames(6);
  EXPECT_EQ(mover->Transform().Position(), moved);
  EXPECT_EQ(turner->Transform().EulerAngles(), turned);
  EXPECT_NE(pulser->Transform().LocalScale(), pulsed);
  // The pulser's clock ran through both halves: 12 frames are 0.2 s, so the scale is 1 + sin(1),
  // about 1.84.
  EXPECT_NEAR(pulser->Transform().LocalScale().x, 1.0f + std::sin(0.2f * 5.0f), 1e-4f);
}

TEST_F(AnimationTest, MoveLoopTakesItsNewCentreOnEnableAndKeepsItsTimerWithoutReset) {
  Engine::GameObject* object = host.Create("Mover");
  auto* loop = object->AddComponent<MoveAnimationLoop>();
  // Leaves movement on x alone, so one coordinate tells the whole displacement.
  loop->magnitudeY = loop->magnitudeZ = 0.0f;
  host.Frames(10);  // timer 1/6 s
  const float left = object->Transform().Position().x;
  object->SetActive(false);
  object->SetActive(true);  // reset on: starts smoothly from where it was left
  host.Frames(1);
  // The centre is now `left` and the timer began again at 0, so one frame adds sin(5/60), about
  // 0.083.
  EXPECT_NEAR(object->Transform().Position().x, left + std::sin(5.0f / 60.0f), 1e-4f);
  loop->resetOnEnable = false;
  const float here = object->Transform().Position().x;
  object->SetActive(false);
  object->SetActive(true);  // the old timer goes on: jumps by the old displacement
  host.Frames(1);
  // The centre moved to `here`, but the timer went from 1/60 to 2/60 s, so the offset is
  // sin(10/60), about 0.166, in a single frame.
  EXPECT_NEAR(object->Transform().Position().x, here + std::sin(2.0f * 5.0f / 60.0f), 1e-4f);
}

// A UI object's layout owns its world position: the loop moves it through
// its anchored position, in UI units.
TEST_F(AnimationTest, MoveLoopOnAUIObjectMovesItsAnchoredPosition) {
  Engine::GameObject* hint = host.Create("Hint");
  hint->AddRect().anchoredPosition = {10.0f, 580.0f};
  auto* loop = hint->AddComponent<MoveAnimationLoop>();
  loop->magnitudeX = 70.0f;
  loop->magnitudeY = loop->magnitudeZ = 0.0f;
  host.Frames(6);
  // The anchored position set before the first frame is the centre, and the sine is scaled by the
  // magnitude of 70.
  EXPECT_NEAR(hint->Rect()->anchoredPosition.x, 10.0f + 70.0f * std::sin(0.1f * loop->speed), 1e-3f);
  EXPECT_EQ(hint->Rect()->anchoredPosition.y, 580.0f);
}

}  // namespace
}  // namespace Tessel::Modules::AnimationSystem
