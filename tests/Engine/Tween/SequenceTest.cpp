/*
 * Tween sequences are stepped frame by frame through the fixture's host, and their handles,
 * callbacks and transforms are read at chosen moments. Each test fills a sequence through Join,
 * Append or Insert before running it. A frame lasts 1/60 s, so several checks stop one frame short
 * of an end and then take that frame, which pins the moment down. Handles of tweens that have
 * joined a sequence stay usable, so a member can be queried apart from its group.
 */
#include <gtest/gtest.h>

#include "TweenFixture.hpp"

namespace Engine::Testing {
namespace {

using SequenceTest = TweenFixture;

// Delays of 0.2, 0.5 and 0 s before 0.3 s of scaling give ends at 0.5, 0.8 and 0.3 s. The sequence
// lasts until the latest of them, 0.8 s.
TEST_F(SequenceTest, JoinedMembersWithDifferentDelaysCompleteOnceAtTheLastEnd) {
  int sequenceCompletions = 0;
  int memberCompletions = 0;
  Sequence sequence = Tweens::NewSequence();
  for (float delay : {0.2f, 0.5f, 0.0f}) {
    GameObject* item = host.Create("Item");
    sequence.Join(Tweens::Scale(item->Transform(), glm::vec3(2.0f), 0.3f)
                      .From(glm::vec3(0.0f))
                      .SetDelay(delay)
                      .OnComplete([&] { ++memberCompletions; }));
  }
  sequence.OnComplete([&] { ++sequenceCompletions; });
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.8f);

  RunFor(0.5);
  EXPECT_EQ(memberCompletions, 2) << "the members ending at 0.3 s and 0.5 s";
  // 30 frames have run; 17 more make 47, one short of the 48 that fill 0.8 s.
  host.Frames(FramesIn(0.3) - 1);
  EXPECT_TRUE(sequence.IsActive());
  EXPECT_EQ(sequenceCompletions, 0);
  host.Frames(1);
  EXPECT_TRUE(sequence.IsComplete());
  EXPECT_EQ(memberCompletions, 3);
  EXPECT_EQ(sequenceCompletions, 1);
  RunFor(1.0);
  EXPECT_EQ(sequenceCompletions, 1);
}

// The first move fills 0 to 0.5 s and the second 0.5 to 1.0 s. The inserted one runs from 0.25 to
// 0.5 s and does not push the second back.
TEST_F(SequenceTest, AppendStartsAfterEverythingBeforeAndInsertAtItsTime) {
  GameObject* first = host.Create("First");
  GameObject* second = host.Create("Second");
  GameObject* third = host.Create("Third");
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Tweens::MoveLocal(first->Transform(), {1.0f, 0.0f, 0.0f}, 0.5f))
      .Append(Tweens::MoveLocal(second->Transform(), {1.0f, 0.0f, 0.0f}, 0.5f))
      .Insert(0.25f, Tweens::MoveLocal(third->Transform(), {1.0f, 0.0f, 0.0f}, 0.25f));
  host.Frames(FramesIn(0.25) - 1);
  EXPECT_EQ(third->Transform().LocalPosition(), glm::vec3(0.0f));
  // 14 + 15 = 29 frames, the last one before the first move ends and the second may begin.
  host.Frames(FramesIn(0.25));
  EXPECT_EQ(second->Transform().LocalPosition().x, 0.0f) << "appended: waits for the first";
  host.Frames(1);
  EXPECT_EQ(first->Transform().LocalPosition().x, 1.0f);
  EXPECT_EQ(third->Transform().LocalPosition().x, 1.0f);
  RunFor(0.5);
  EXPECT_EQ(second->Transform().LocalPosition().x, 1.0f);
  EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, MembersRunOnTheSequenceClock) {
  GameObject* item = host.Create("Item");
  Sequence scaled = Tweens::NewSequence();
  // The member asks for unscaled time, but once joined it follows the sequence, which still runs
  // on scaled time.
  Tween member = Tweens::MoveLocal(item->Transform(), {1.0f, 0.0f, 0.0f}, 0.5f).SetUpdate(true);
  scaled.Join(member);
  Time::SetTimeScale(0.0f);
  RunFor(1.0);
  EXPECT_EQ(item->Transform().LocalPosition(), glm::vec3(0.0f)) << "the group stands still at time scale 0";
  scaled.SetUpdate(true);
  RunFor(0.5);
  EXPECT_TRUE(member.IsComplete());
  EXPECT_TRUE(scaled.IsComplete());
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsMembersWithoutCallbacks) {
  GameObject* item = host.Create("Item");
  int completions = 0;
  Sequence sequence = Tweens::NewSequence();
  Tween member = Tweens::Scale(item->Transform(), glm::vec3(2.0f), 0.5f).OnComplete([&] { ++completions; });
  sequence.Join(member).OnComplete([&] { ++completions; });
  RunFor(0.25);
  // Half of the 0.5 s has played, so the scale is left part of the way and neither the member's
  // nor the sequence's callback runs.
  sequence.Kill();
  RunFor(1.0);
  EXPECT_FALSE(member.IsActive());
  EXPECT_FALSE(member.IsComplete());
  EXPECT_EQ(completions, 0);
  EXPECT_LT(item->Transform().LocalScale().x, 2.0f);
}

TEST_F(SequenceTest, KillingAMemberByTargetLeavesTheRestPlaying) {
  GameObject* killed = host.Create("Killed");
  GameObject* kept = host.Create("Kept");
  Sequence sequence = Tweens::NewSequence();
  sequence.Join(Tweens::MoveLocal(killed->Transform(), {1.0f, 0.0f, 0.0f}, 0.5f))
      .Join(Tweens::MoveLocal(kept->Transform(), {1.0f, 0.0f, 0.0f}, 0.5f));
  RunFor(0.25);
  // The result is the number of tweens killed. The sequence keeps its 0.5 s timeline and completes
  // with the remaining member.
  EXPECT_EQ(Tweens::KillTweens(*killed), 1);
  RunFor(0.25);
  EXPECT_LT(killed->Transform().LocalPosition().x, 1.0f);
  EXPECT_EQ(kept->Transform().LocalPosition().x, 1.0f);
  EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, RefusesMembersThatWouldNestItInsideItself) {
  Sequence outer = Tweens::NewSequence();
  Sequence inner = Tweens::NewSequence();
  GameObject* item = host.Create("Item");
  inner.Join(Tweens::MoveLocal(item->Transform(), {1.0f, 0.0f, 0.0f}, 0.5f));
  outer.Append(inner);
  inner.Append(outer);  // refused: inner is a member now
  outer.Append(outer);  // refused: itself
  // Had outer accepted itself, its length would have doubled to 1.0 s.
  EXPECT_FLOAT_EQ(outer.Duration(), 0.5f);
  RunFor(0.5);
  EXPECT_TRUE(outer.IsComplete());
  EXPECT_TRUE(inner.IsComplete());
}

}  // namespace
}  // namespace Engine::Testing
