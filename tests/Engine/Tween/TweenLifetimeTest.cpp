/*
 * Tweens are made to outlive, or nearly outlive, what they depend on: their target, the whole
 * runtime, or their place in the manager's list. The tests keep the handles, remove the target or
 * the host, and then check that the handles read as dead and that no completion callback ran. A
 * last test runs 2000 tweens at once and expects the manager to drop them all when they finish.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "TweenFixture.hpp"

namespace Engine::Testing {
namespace {

using TweenLifetimeTest = TweenFixture;

struct Fader : Component {
  float alpha = 1.0f;
};

// Both lambdas hold a reference to the fader, so they must not run once it is destroyed. Passing
// the fader as the target is what ties the tween's life to it.
Tween Fade(Fader& fader, float to, float duration) {
  return Tweens::To<float>(fader, [&fader] { return fader.alpha; }, [&fader](float a) { fader.alpha = a; }, to,
                           duration);
}

TEST_F(TweenLifetimeTest, DestroyedTargetsKillTheirTweensWithoutTouchingThem) {
  // Each target is freed while its tween runs, waits or plays in a sequence;
  // ASan reports any write after that.
  GameObject* moving = host.Create("Moving");
  GameObject* waiting = host.Create("Waiting");
  GameObject* grouped = host.Create("Grouped");
  GameObject* faded = host.Create("Faded");
  auto* fader = faded->AddComponent<Fader>();
  int completions = 0;
  auto count = [&] { ++completions; };
  Tween move = Tweens::Move(moving->Transform(), {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete(count);
  // With a 2 s delay this tween is still waiting when its target is destroyed after three frames.
  Tween delayed = Tweens::Scale(waiting->Transform(), glm::vec3(0.0f), 0.5f).SetDelay(2.0f).OnComplete(count);
  Sequence sequence = Tweens::NewSequence();
  sequence.Join(Tweens::PunchScale(grouped->Transform(), glm::vec3(0.2f), 1.0f));
  Tween fade = Fade(*fader, 0.0f, 1.0f).OnComplete(count);
  host.Frames(3);

  for (GameObject* object : {moving, waiting, grouped}) host.runtime().Destroy(*object);
  // Only the component goes here; its object Faded stays alive, so the tween must follow the
  // component itself.
  host.runtime().Destroy(*fader);
  host.Frames(2);
  // Long enough for the latest end, 2.0 + 0.5 = 2.5 s, so a surviving tween would have completed
  // and been counted.
  RunFor(3.0);
  for (const Tween* tween : {&move, &delayed, &fade}) {
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
  }
  EXPECT_TRUE(sequence.IsComplete()) << "its member died; the timeline still ran out";
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(host.runtime().System<TweenManager>()->ActiveCount(), 0u);
}

// A plain TEST with its own host, because the runtime has to end inside the test while the handle
// lives on in the outer scope.
TEST(TweenHandle, ReadsDeadAfterTheRuntimeIsGone) {
  Tween tween;
  EXPECT_FALSE(tween.IsActive());
  {
    TestHost host;
    GameObject* object = host.Create("Item");
    tween = Tweens::Scale(object->Transform(), glm::vec3(2.0f), 1.0f).OnComplete([] { FAIL() << "never completes"; });
    host.Frames(2);
    EXPECT_TRUE(tween.IsActive());
  }
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsComplete());
  // Each call on a dead handle must do nothing and still return something to chain on. Kill(true)
  // would complete a live tween, which here would run the failing callback.
  tween.SetDelay(1.0f).From(glm::vec3(0.0f)).Kill(true);
  EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenLifetimeTest, ThousandsOfTweensAllFinishAndLeaveTheList) {
  GameObject* root = host.Create("Root");
  std::vector<Tween> tweens;
  for (int i = 0; i < 2000; ++i) {
    GameObject* child = host.Create("Child", root);
    // Durations run from 0.25 to 0.349 s, so the 24 frames of 0.4 s cover the longest, which needs
    // 21.
    tweens.push_back(Tweens::MoveLocal(child->Transform(), {static_cast<float>(i), 0.0f, 0.0f}, 0.25f + 0.001f * (i % 100)));
  }
  auto* manager = host.runtime().System<TweenManager>();
  EXPECT_EQ(manager->ActiveCount(), 2000u);
  RunFor(0.4);
  EXPECT_EQ(manager->ActiveCount(), 0u);
  for (int i = 0; i < 2000; i += 397) EXPECT_EQ(root->Child(i)->Transform().LocalPosition().x, static_cast<float>(i));
}

}  // namespace
}  // namespace Engine::Testing
