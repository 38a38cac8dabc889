// What play is worth: stars by the time shown on the win menu's clock, at the
// edges of each threshold, with a level's own times where it has them; coins by stars; points by a brick's toughness; the
// picture's points, which only ever grow with the share erased.
#include <gtest/gtest.h>

#include <utility>

#include "Quenlock/Core/RewardRules.hpp"

namespace Quenlock::Core {
namespace {

TEST(RewardRules, StarsFollowTheWholeSecondsTheClockShows) {
  const RewardRules rules;  // 45 s for three stars, 90 s for two
  struct Case {
    float seconds;
    int stars;
  };
  for (const Case c : {Case{0.0f, 3}, {45.0f, 3}, {45.99f, 3}, {46.0f, 2}, {90.99f, 2}, {91.0f, 1}, {3600.0f, 1},
                       {-1.0f, 3}}) {
    EXPECT_EQ(rules.StarsFor(c.seconds, 1), c.stars) << c.seconds << " s";
  }
  EXPECT_EQ(RewardRules::Clock(45.99f), "0:45") << "the clock the rule is read against";
  EXPECT_EQ(RewardRules::Clock(90.0f), "1:30");
  EXPECT_EQ(RewardRules::Clock(605.5f), "10:05");
  EXPECT_EQ(rules.RuleText(1), "3 stars within 0:45, 2 within 1:30");
}

TEST(RewardRules, ALevelWithItsOwnTimesIsRatedAndToldByThem) {
  RewardRules rules;
  rules.starSecondsByLevel = {{30, 60}, {120, 240}};
  EXPECT_EQ(rules.StarsFor(31.0f, 1), 2);
  EXPECT_EQ(rules.StarsFor(120.5f, 2), 3);
  EXPECT_EQ(rules.StarsFor(241.0f, 2), 1);
  EXPECT_EQ(rules.StarsFor(44.0f, 3), 3) << "past the list: the common times";
  EXPECT_EQ(rules.StarsFor(44.0f, 0), 3);
  EXPECT_EQ(rules.RuleText(2), "3 stars within 2:00, 2 within 4:00");
  EXPECT_EQ(rules.RuleText(3), "3 stars within 0:45, 2 within 1:30");
}

TEST(RewardRules, MoreStarsPayMoreCoinsAndToughBricksScoreMore) {
  RewardRules rules;
  EXPECT_EQ(rules.CoinsFor(1), 10);
  EXPECT_EQ(rules.CoinsFor(2), 20);
  EXPECT_EQ(rules.CoinsFor(3), 35);
  EXPECT_EQ(rules.CoinsFor(4), 35) << "past the list: its last entry";
  EXPECT_EQ(rules.CoinsFor(0), 0) << "no win, no coins";
  for (const auto& [stars, gems] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 2}, {4, 2}})
    EXPECT_EQ(rules.GemsFor(stars), gems) << "gems for " << stars << " stars: three-star wins only";
  EXPECT_EQ(rules.BrickPoints(1), 10);
  EXPECT_EQ(rules.BrickPoints(3), 50);
  EXPECT_EQ(rules.BrickPoints(9), 50);
  rules.coinsByStars.clear();
  rules.gemsByStars.clear();
  EXPECT_EQ(rules.GemsFor(3), 0);
  rules.brickPoints.clear();
  EXPECT_EQ(rules.CoinsFor(3), 0);
  EXPECT_EQ(rules.BrickPoints(1), 0);
}

TEST(RewardRules, PicturePointsGrowWithTheShareAndStopAtTheWhole) {
  const RewardRules rules;  // 500 for the whole picture
  EXPECT_EQ(rules.PicturePoints(0.0f), 0);
  EXPECT_EQ(rules.PicturePoints(1.0f - 0.7f), 150) << "a share a hair below 0.3 as a float";
  EXPECT_EQ(rules.PicturePoints(0.3019f), 150);
  EXPECT_EQ(rules.PicturePoints(1.0f), 500);
  EXPECT_EQ(rules.PicturePoints(1.5f), 500);
  int last = 0;
  for (int i = 0; i <= 1000; ++i) {
    const int points = rules.PicturePoints(static_cast<float>(i) / 1000.0f);
    ASSERT_GE(points, last) << i;
    last = points;
  }
}

}  // namespace
}  // namespace Quenlock::Core
