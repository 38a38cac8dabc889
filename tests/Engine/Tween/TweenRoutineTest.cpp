/*
 * A component's routines wait on tweens and note the frame in which they go on, which the tests
 * compare with the frame the tween ended in. Each test creates the tween, starts the routine on it
 * and only then steps the host. The cases cover waiting through WaitForCompletion, awaiting a
 * tween directly, a sequence, and a tween that is killed instead of completed.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Routine.hpp"
#include "TweenFixture.hpp"

namespace Engine::Testing {
namespace {

using TweenRoutineTest = TweenFixture;

// Waits on a tween from a routine and notes the frame it resumed in.
struct Waiter : Component {
  // -1 means that no wait has ended yet.
  long long resumedInFrame = -1;
  // The tween is taken by value, so the routine keeps its own handle while suspended.
  Routine WaitFor(Tween tween) {
    co_await tween.WaitForCompletion();
    resumedInFrame = Time::FrameCount();
  }
  Routine WaitForEach(Tween first, Tween second) {
    co_await first;
    resumedInFrame = Time::FrameCount();
    co_await second;
    resumedInFrame = Time::FrameCount();
  }
};

TEST_F(TweenRoutineTest, RoutineResumesInTheFrameTheTweenCompletes) {
  GameObject* object = host.Create("Loader");
  auto* waiter = object->AddComponent<Waiter>();
  long long completedInFrame = -1;
  Tween fade = Tweens::Scale(object->Transform(), glm::vec3(50.0f), 0.5f).SetUpdate(true).OnComplete([&] {
    completedInFrame = Time::FrameCount();
  });
  waiter->StartRoutine(waiter->WaitFor(fade));
  // Scaled time stands still from here on; the tween still ends after 30 frames because it was set
  // to unscaled time.
  Time::SetTimeScale(0.0f);
  host.Frames(FramesIn(0.5) - 1);
  EXPECT_EQ(waiter->resumedInFrame, -1);
  host.Frames(1);
  EXPECT_NE(completedInFrame, -1);
  EXPECT_EQ(waiter->resumedInFrame, completedInFrame) << "tweens advance before routines resume";
}

TEST_F(TweenRoutineTest, KilledTweenDoesNotStrandTheRoutine) {
  GameObject* object = host.Create("Loader");
  auto* waiter = object->AddComponent<Waiter>();
  Tween tween = Tweens::MoveLocal(object->Transform(), {1.0f, 0.0f, 0.0f}, 10.0f);
  waiter->StartRoutine(waiter->WaitFor(tween));
  host.Frames(2);
  // The tween would need 600 frames to complete, so within these three only the kill can have
  // woken the routine.
  Tweens::KillTweens(*object);
  host.Frames(1);
  EXPECT_NE(waiter->resumedInFrame, -1);
}

TEST_F(TweenRoutineTest, SequenceCanBeAwaited) {
  GameObject* object = host.Create("Popup");
  auto* waiter = object->AddComponent<Waiter>();
  Sequence group = Tweens::NewSequence();
  // 0.25 s of delay and 0.25 s of scaling put the group's end at 0.5 s, which is frame 30 of this
  // fresh host.
  group.Join(Tweens::Scale(object->Transform(), glm::vec3(1.0f), 0.25f).SetDelay(0.25f));
  waiter->StartRoutine(waiter->WaitFor(group));
  RunFor(0.5);
  EXPECT_EQ(waiter->resumedInFrame, FramesIn(0.5));
}

TEST_F(TweenRoutineTest, TweensAwaitDirectlyOneAfterTheOther) {
  GameObject* object = host.Create("Cover");
  auto* waiter = object->AddComponent<Waiter>();
  Tween raise = Tweens::Scale(object->Transform(), glm::vec3(50.0f), 0.25f);
  // Both tweens start now, not when they are awaited. The second wait therefore ends in frame 30;
  // had the spin begun only after the raise, it would end in frame 45.
  Tween spin = Tweens::RotateLocal(object->Transform(), {0.0f, 0.0f, 90.0f}, 0.5f);
  waiter->StartRoutine(waiter->WaitForEach(raise, spin));
  RunFor(0.25);
  EXPECT_EQ(waiter->resumedInFrame, FramesIn(0.25));
  RunFor(0.25);
  EXPECT_EQ(waiter->resumedInFrame, FramesIn(0.5));
}

}  // namespace
}  // namespace Engine::Testing
