// The bookkeeping under contacts and overlaps: a group pair begins with its
// first touching shape pair and ends when its last one parts in a step;
// shapes that part between steps end nothing unless the groups stay apart
// through the next step.
#include "Engine/Physics/TouchingPairs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

const ContactGroup Ball{1}, Picture{2};
const ColliderHandle BallCollider{0, 1}, CellA{1, 1}, CellB{2, 1}, CellARebuilt{1, 2};

// One shape pair event of the ball and the picture; `step` marks the end of
// a step (the sweep after it).
struct Event {
  enum Kind { Begin, EndInStep, EndOutside, Step } kind;
  ColliderHandle cell{};
};

struct Case {
  std::string name;
  std::vector<Event> events;
  int begins;   // Begin calls that returned true
  int endings;  // End calls that ended the pair
  bool touching;
};

class TouchingPairsTest : public ::testing::TestWithParam<Case> {};

TEST_P(TouchingPairsTest, GroupPairBeginsAndEndsOnce) {
  TouchingPairs pairs;
  const TouchingPairs::Key key = TouchingPairs::KeyOf(Picture, Ball, false);
  int begins = 0, endings = 0;
  for (const Event& e : GetParam().events) {
    switch (e.kind) {
      case Event::Begin: begins += pairs.Begin(key, e.cell, BallCollider); break;
      case Event::EndInStep: endings += pairs.End(key, true)->ended; break;
      case Event::EndOutside: endings += pairs.End(key, false)->ended; break;
      case Event::Step: pairs.Sweep(); break;
    }
  }
  EXPECT_EQ(begins, GetParam().begins);
  EXPECT_EQ(endings, GetParam().endings);
  ASSERT_EQ(pairs.Pairs().size(), GetParam().touching ? 1u : 0u);
  for (const TouchingPairs::Pair& pair : pairs.Pairs()) EXPECT_GT(pair.count, 0);
}

using E = Event;
INSTANTIATE_TEST_SUITE_P(
    Sequences, TouchingPairsTest,
    ::testing::Values(
        Case{"SeamTwoShapesOneStep", {{E::Begin, CellA}, {E::Begin, CellB}, {E::Step}}, 1, 0, true},
        Case{"PartsFromBothShapes",
             {{E::Begin, CellA}, {E::Begin, CellB}, {E::Step}, {E::EndInStep}, {E::Step}, {E::EndInStep}, {E::Step}},
             1, 1, false},
        Case{"PartsAndTouchesAgainWithinAStep",
             {{E::Begin, CellA}, {E::Step}, {E::EndInStep}, {E::Begin, CellB}, {E::Step}}, 2, 1, true},
        Case{"RebuiltBetweenSteps",
             {{E::Begin, CellA}, {E::Step}, {E::EndOutside}, {E::Begin, CellARebuilt}, {E::Step}, {E::Step}}, 1, 0,
             true},
        Case{"SwitchedOffForAStep", {{E::Begin, CellA}, {E::Step}, {E::EndOutside}, {E::Step}}, 1, 0, false},
        Case{"SwitchedOffThenBackLater",
             {{E::Begin, CellA}, {E::Step}, {E::EndOutside}, {E::Step}, {E::Begin, CellA}, {E::Step}}, 2, 0, true},
        Case{"LeavesAndComesBack", {{E::Begin, CellA}, {E::Step}, {E::EndInStep}, {E::Step}, {E::Begin, CellA}}, 2,
             1, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(TouchingPairsTest, KeyIgnoresTheSidesAndKeepsOverlapsApart) {
  EXPECT_EQ(TouchingPairs::KeyOf(Ball, Picture, false), TouchingPairs::KeyOf(Picture, Ball, false));
  EXPECT_NE(TouchingPairs::KeyOf(Ball, Picture, false), TouchingPairs::KeyOf(Ball, Picture, true));
}

TEST(TouchingPairsTest, PairResumedAfterARebuildNamesTheNewCollider) {
  TouchingPairs pairs;
  const TouchingPairs::Key key = TouchingPairs::KeyOf(Ball, Picture, true);
  pairs.Begin(key, CellA, BallCollider);
  pairs.End(key, false);
  EXPECT_FALSE(pairs.Begin(key, CellARebuilt, BallCollider));
  ASSERT_EQ(pairs.Pairs().size(), 1u);
  EXPECT_EQ(pairs.Pairs()[0].a, CellARebuilt);
}

}  // namespace
}  // namespace Engine
