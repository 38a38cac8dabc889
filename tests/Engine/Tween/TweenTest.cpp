/*
 * Single tweens are checked against exact frame counts: when they take their start value, how they
 * pass through delay and ease, and what completing or killing them leaves behind. The fixture
 * supplies a new host for each test and restores the time scale and default ease that some tests
 * change. Values are compared exactly at the end of a tween, where the target itself is written,
 * and within a small tolerance part way. Tweens reach their values either through a transform or
 * rectangle, or through a getter and setter pair.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "TweenFixture.hpp"

namespace Engine::Testing {
namespace {

using TweenTest = TweenFixture;

// A component whose colour is reached only through a getter and a setter.
struct Tinted : Component {
  Color color = Color::White();
};

// The component is both the target and what the lambdas refer to, so killing the transform's
// tweens leaves this one running while killing those of the whole object would include it.
Tween TweenTint(Tinted& tinted, Color to, float duration) {
  return Tweens::To<Color>(tinted, [&tinted] { return tinted.color; }, [&tinted](Color c) { tinted.color = c; }, to,
                           duration);
}

TEST_F(TweenTest, ScaleHoldsItsStartValueThroughTheDelayAndEndsExactly) {
  GameObject* object = host.Create("Item");
  Tween tween = Tweens::Scale(object->Transform(), glm::vec3(1.0f), 0.5f)
                    .From(glm::vec3(0.0f))
                    .SetDelay(1.0f)
                    .SetEase(Ease::InOutSine);
  EXPECT_EQ(object->Transform().LocalScale(), glm::vec3(0.0f)) << "the start value is written at once";

  // 59 frames, one short of the end of the 1 s delay.
  host.Frames(FramesIn(1.0) - 1);
  EXPECT_EQ(object->Transform().LocalScale(), glm::vec3(0.0f)) << "still in the delay";
  // 59 + 16 = 75 frames, or 1.25 s: the delay is over and 0.25 s of the 0.5 s has played.
  host.Frames(FramesIn(0.25) + 1);
  EXPECT_NEAR(object->Transform().LocalScale().x, 0.5f, 1e-3f) << "in-out-sine is half way at half time";
  // Frame 89, one short of the end at 1.5 s.
  host.Frames(FramesIn(0.25) - 1);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_LT(object->Transform().LocalScale().x, 1.0f);
  host.Frames(1);
  EXPECT_EQ(object->Transform().LocalScale(), glm::vec3(1.0f));
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, WithoutAStartValueTheTweenStartsFromWhereTheDelayLeavesIt) {
  GameObject* object = host.Create("Item");
  object->Transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
  Tweens::MoveLocal(object->Transform(), {4.0f, 0.0f, 0.0f}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  host.Frames(1);
  object->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});  // moved by someone else during the delay
  // 59 frames on top of the first make 1.0 s: the delay and half of the move. Starting from 0,
  // half way to 4 is 2; a start taken at creation would give 3.
  RunFor(0.5 - 1.0 / 60.0 + 0.5);
  EXPECT_NEAR(object->Transform().LocalPosition().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweenFinishesAtTimeScaleZeroWhileAScaledOneStaysPut) {
  GameObject* real = host.Create("Real");
  GameObject* game = host.Create("Game");
  Tween unscaled = Tweens::Move(real->Transform(), {5.0f, 0.0f, 0.0f}, 0.5f).SetUpdate(true);
  Tween scaled = Tweens::Move(game->Transform(), {5.0f, 0.0f, 0.0f}, 0.5f);
  Time::SetTimeScale(0.0f);
  RunFor(0.5);
  EXPECT_TRUE(unscaled.IsComplete());
  EXPECT_EQ(real->Transform().Position(), glm::vec3(5.0f, 0.0f, 0.0f));
  EXPECT_TRUE(scaled.IsActive());
  EXPECT_EQ(game->Transform().Position(), glm::vec3(0.0f));
  Time::SetTimeScale(1.0f);
  // The stopped time did not count, so the scaled tween still needs its full 0.5 s.
  RunFor(0.5);
  EXPECT_TRUE(scaled.IsComplete());
}

TEST_F(TweenTest, KillingByTargetStopsWhereItIsWithoutCompleting) {
  GameObject* object = host.Create("Icon");
  auto* tinted = object->AddComponent<Tinted>();
  int completions = 0;
  Tween scale = Tweens::Scale(object->Transform(), glm::vec3(2.0f), 1.0f).OnComplete([&] { ++completions; });
  Tween punch = Tweens::PunchPosition(object->Transform(), {1.0f, 0.0f, 0.0f}, 1.0f);
  Tween tint = TweenTint(*tinted, Color::Black(), 1.0f).OnComplete([&] { ++completions; });
  RunFor(0.5);
  const glm::vec3 scaleAtKill = object->Transform().LocalScale();

  // Scale and punch both have the transform as their target. The tint belongs to the Tinted
  // component and keeps running.
  EXPECT_EQ(Tweens::KillTweens(object->Transform()), 2) << "the transform's tweens, not the component's";
  RunFor(1.0);
  EXPECT_EQ(object->Transform().LocalScale(), scaleAtKill);
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(scale.IsComplete());
  EXPECT_FALSE(punch.IsActive());
  EXPECT_TRUE(tint.IsComplete());
  EXPECT_EQ(completions, 1) << "only the colour tween completed";
  // The tint completed during the last second, so even the wider search over the whole object
  // finds no tween.
  EXPECT_EQ(Tweens::KillTweens(*object), 0) << "nothing left to kill";
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBackOnce) {
  GameObject* object = host.Create("Item");
  int completions = 0;
  Tween tween =
      Tweens::MoveLocal(object->Transform(), {3.0f, 0.0f, 0.0f}, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completions; });
  // The tween is still in its 5 s delay, yet it is taken straight to its end value. The second
  // call finds it finished and must not call back again.
  tween.Kill(true);
  tween.Kill(true);
  host.Frames(2);
  EXPECT_EQ(object->Transform().LocalPosition(), glm::vec3(3.0f, 0.0f, 0.0f));
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletionCallbackMayChainTheNextTween) {
  // Grow in, shrink out, then deactivate: each step starts from the last one's callback.
  GameObject* object = host.Create("Hit");
  Transform& transform = object->Transform();
  // The outer lambda refers to the test's locals, which outlive both tweens because the frames are
  // run inside this test. The inner one copies the object pointer, as it runs after the outer
  // callback has returned.
  Tweens::Scale(transform, glm::vec3(1.0f), 0.1f).From(glm::vec3(0.0f)).SetEase(Ease::InBack).OnComplete([&] {
    Tweens::Scale(transform, glm::vec3(0.0f), 0.1f).SetEase(Ease::OutBack).OnComplete([object] {
      object->SetActive(false);
    });
  });
  // Six frames end the first tween. The one created in its callback does not advance in that same
  // frame, so the scale is still exactly 1.
  host.Frames(FramesIn(0.1));
  EXPECT_EQ(transform.LocalScale(), glm::vec3(1.0f));
  host.Frames(1);
  EXPECT_LT(transform.LocalScale().x, 1.0f) << "the chained tween starts the frame after";
  // 6 + 1 + 4 = 11 frames, one short of the second tween's end in frame 12.
  host.Frames(FramesIn(0.1) - 2);
  EXPECT_TRUE(object->ActiveSelf());
  host.Frames(1);
  EXPECT_EQ(transform.LocalScale(), glm::vec3(0.0f));
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(host.runtime().System<TweenManager>()->ActiveCount(), 0u);
}

// From 350 to 10 degrees the short way is 20 degrees forward, so half way is 360, the same as 0.
// Plain interpolation of the numbers would pass 180.
TEST_F(TweenTest, RotationTakesTheShortestWay) {
  GameObject* object = host.Create("Dial");
  Tweens::RotateLocal(object->Transform(), {0.0f, 0.0f, 10.0f}, 1.0f)
      .From(glm::vec3(0.0f, 0.0f, 350.0f))
      .SetEase(Ease::Linear);
  RunFor(0.5);
  const glm::vec3 euler = object->Transform().LocalEulerAngles();
  // The angle may be read as just under 360 or just over 0; the remainder maps both close to 0.
  EXPECT_NEAR(std::remainder(euler.z, 360.0f), 0.0f, 0.05f) << "through 0, not through 180";
  RunFor(0.5);
  EXPECT_NEAR(object->Transform().LocalEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweenTest, AnchoredPositionNeedsARectangle) {
  GameObject* panel = host.Create("Panel");
  panel->AddRect().anchoredPosition = {10.0f, 20.0f};
  Tweens::MoveAnchored(*panel, glm::vec2(30.0f, -20.0f), 0.5f).SetEase(Ease::Linear);
  RunFor(0.5);
  EXPECT_EQ(panel->Rect()->anchoredPosition, glm::vec2(30.0f, -20.0f));

  GameObject* plain = host.Create("Plain");
  // An object without a rectangle yields a tween that is not active, and the error names the
  // object.
  EXPECT_FALSE(Tweens::MoveAnchored(*plain, glm::vec2(1.0f), 0.5f).IsActive());
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "\"Plain\": it has no rectangle"));
}

TEST_F(TweenTest, StartValueOfAnotherTypeIsRefused) {
  GameObject* object = host.Create("Item");
  // The property is a vec3 and the start value a float. An accepted start value is written at
  // once, so the unchanged scale shows the refusal without running a frame.
  Tweens::Scale(object->Transform(), glm::vec3(2.0f), 1.0f).From(0.5f);
  EXPECT_EQ(object->Transform().LocalScale(), glm::vec3(1.0f));
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "Tween start value does not match the tweened property"));
}

TEST_F(TweenTest, TweensWithoutAnEaseUseTheProjectDefault) {
  struct Case {
    Ease ease;
    // The expected x after half the time, moving from 0 to 1: InQuad gives 0.5 * 0.5 = 0.25 and
    // OutQuad 1 - 0.25 = 0.75.
    float halfWay;
  };
  for (const Case& c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f}}) {
    // Set before the tween is created, since the tween itself names no ease.
    SetDefaultEase(c.ease);
    GameObject* object = host.Create(std::string(ToString(c.ease)));
    Tweens::MoveLocal(object->Transform(), {1.0f, 0.0f, 0.0f}, 1.0f);
    RunFor(0.5);
    EXPECT_NEAR(object->Transform().LocalPosition().x, c.halfWay, 1e-4f) << ToString(c.ease);
  }
}

}  // namespace
}  // namespace Engine::Testing
