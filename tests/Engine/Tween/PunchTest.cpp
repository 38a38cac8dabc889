/*
 * Checks the punch wave as a plain function of normalized time, then the scale, position and
 * rotation tweens that swing a transform by it. Peaks are compared with a tolerance, but the final
 * pose must equal the starting one exactly, so that repeated punches cannot make an object drift.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Tween/PunchWave.hpp"
#include "TweenFixture.hpp"

namespace Engine::Testing {
namespace {

using PunchTest = TweenFixture;

TEST(PunchWave, SwingsFullyAcrossAndShrinksPairByPair) {
  struct Case {
    float t;
    float expected;
  };
  // Vibrato 10: eleven legs of 1/11 each, a peak at the end of every leg.
  for (const Case& c : {Case{0.0f, 0.0f}, Case{1.0f / 11, 1.0f}, Case{2.0f / 11, -1.0f}, Case{3.0f / 11, 0.8f},
                        Case{4.0f / 11, -0.8f}, Case{9.0f / 11, 0.2f}, Case{10.0f / 11, -0.2f}, Case{1.0f, 0.0f}})
    EXPECT_NEAR(PunchWave(c.t, 10, 1.0f), c.expected, 1e-5f) << "t = " << c.t;
}

TEST(PunchWave, ElasticityScalesTheBackswings) {
  EXPECT_NEAR(PunchWave(2.0f / 11, 10, 0.5f), -0.5f, 1e-5f);
  // With elasticity 0 the backswings vanish, so no sample may fall below rest.
  for (int i = 0; i <= 200; ++i) EXPECT_GE(PunchWave(i / 200.0f, 10, 0.0f), 0.0f) << i;
  EXPECT_NEAR(PunchWave(2.0f / 11, 10, 7.0f), -1.0f, 1e-5f) << "clamped to 1";
}

TEST(PunchWave, OneSwingAtLeastAndRestOutsideTheRange) {
  // A vibrato of 0 acts as 1: two legs of 1/2 each, with the single peak at 0.5.
  EXPECT_NEAR(PunchWave(0.5f, 0, 1.0f), 1.0f, 1e-5f);
  EXPECT_EQ(PunchWave(-0.5f, 10, 1.0f), 0.0f);
  EXPECT_EQ(PunchWave(1.5f, 10, 1.0f), 0.0f);
}

TEST_F(PunchTest, ScalePunchReachesBothSidesAndEndsExactlyAtRest) {
  // Two swings in 0.3 s: peaks at 0.1 s (out) and 0.2 s (fully across), rest at 0.3 s.
  GameObject* icon = host.Create("Icon");
  // A strength of 0.1 around scale 1 gives 1.1 at the first peak and 0.9 at the second.
  Tween punch = Tweens::PunchScale(icon->Transform(), glm::vec3(0.1f), 0.3f, 2, 1.0f);
  RunFor(0.1);
  EXPECT_NEAR(icon->Transform().LocalScale().x, 1.1f, 1e-4f);
  RunFor(0.1);
  EXPECT_NEAR(icon->Transform().LocalScale().x, 0.9f, 1e-4f);
  RunFor(0.1);
  EXPECT_EQ(icon->Transform().LocalScale(), glm::vec3(1.0f));
  EXPECT_TRUE(punch.IsComplete());
}

TEST_F(PunchTest, TenSwingPunchOverOneFifthSecondLeavesNoResidue) {
  GameObject* icon = host.Create("Icon");
  icon->Transform().SetLocalPosition({0.3f, -0.7f, 0.1f});
  const glm::vec3 rest = icon->Transform().LocalPosition();
  Tweens::PunchPosition(icon->Transform(), {0.1f, 0.1f, 0.1f}, 0.2f);
  // Both extremes start at rest, so the checks pass only if the position really moved to either
  // side.
  float lowest = rest.x;
  float highest = rest.x;
  for (int frame = 0; frame < FramesIn(0.2); ++frame) {
    host.Frames(1);
    lowest = std::min(lowest, icon->Transform().LocalPosition().x);
    highest = std::max(highest, icon->Transform().LocalPosition().x);
  }
  EXPECT_GT(highest, rest.x);
  EXPECT_LT(lowest, rest.x);
  EXPECT_EQ(icon->Transform().LocalPosition(), rest);
}

TEST_F(PunchTest, RotationPunchSwingsAboutTheRestRotationAndReturnsToIt) {
  GameObject* brick = host.Create("Body");
  // Starting from 30 degrees, a punch of 12 peaks at 30 + 12 = 42 and then at 30 - 12 = 18, which
  // shows that it is applied relative to the rest rotation.
  brick->Transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  const glm::quat rest = brick->Transform().LocalRotation();
  Tweens::PunchRotation(brick->Transform(), {0.0f, 0.0f, 12.0f}, 0.3f, 2, 1.0f);
  RunFor(0.1);
  EXPECT_NEAR(brick->Transform().LocalEulerAngles().z, 42.0f, 1e-2f);
  RunFor(0.1);
  EXPECT_NEAR(brick->Transform().LocalEulerAngles().z, 18.0f, 1e-2f);
  RunFor(0.1);
  EXPECT_EQ(brick->Transform().LocalRotation(), rest);
}

}  // namespace
}  // namespace Engine::Testing
