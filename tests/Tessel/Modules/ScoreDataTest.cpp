// A score's best-score rule, floor, resets and what it saves.
#include "Tessel/Modules/ScoreSystem/ScoreData.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Engine/Store/SaveStore.hpp"
#include "TestHost.hpp"

namespace Tessel::Modules::ScoreSystem {
namespace {
using Shared::ModifyOperation;

// All three events are written as text into one list, so a test can check their order as well as
// their content. Setup runs before the listeners are added, so nothing it might announce is
// recorded.
class ScoreTest : public ::testing::Test {
 protected:
  ScoreTest() {
    score.scoreID = "Main";
    score.Setup();
    score.OnScoreChanged.Add([this](int v) { events.push_back("changed " + std::to_string(v)); });
    score.OnScoreModified.Add([this](ScoreModifyData d) {
      // The numbers are the current score, the best score and the amount, in that order.
      events.push_back("modified " + std::to_string(d.CurrentScore) + " " + std::to_string(d.BestScore) + " " +
                       std::to_string(d.ModifiedAmount) + " " + std::string(Shared::ToString(d.Operation)));
    });
    score.OnBestScoreChanged.Add([this](int v) { events.push_back("best " + std::to_string(v)); });
  }
  using Events = std::vector<std::string>;
  Engine::Testing::TestHost host;
  ScoreData score;
  Events events;
};

TEST_F(ScoreTest, ALoadedScoreStartsAtItsStartAmountAndSavesNothing) {
  EXPECT_EQ(score.CurrentScore(), 0);
  EXPECT_EQ(score.BestScore(), 0);
  score.Save(false);
  // The fallback of -1 shows that no key was written, since a saved best would read 0.
  EXPECT_EQ(Engine::SaveStore::GetInt("BestScoreKeyMain", -1), -1);
}

TEST_F(ScoreTest, TheBestIsTakenTheMomentTheCurrentScorePassesIt) {
  score.Add(5);  // 5 and best 5
  events.clear();
  // Adding 0 still sends a modified event and marks the score as changed, but sends neither a
  // changed nor a best event.
  score.Add(0);
  EXPECT_EQ(events, (Events{"modified 5 5 0 Add"})) << "equal is no new best";
  EXPECT_FALSE(score.HasBestScore());
  EXPECT_TRUE(score.HasChanged());
  score.Remove(3);
  score.Add(1);  // current 3, best 5
  events.clear();
  score.Add(7);
  // The modified event still carries the old best of 5, although the score is already 3 + 7 = 10.
  // The new best is announced last, so a listener that needs it has to use the best event.
  EXPECT_EQ(events, (Events{"changed 10", "modified 10 5 7 Add", "best 10"}));
  EXPECT_TRUE(score.HasBestScore());
  score.Save(false);
  EXPECT_EQ(Engine::SaveStore::GetInt("BestScoreKeyMain", -1), 10);
}

TEST_F(ScoreTest, BelowZeroOnlyWhenAllowedAndNeverWrapping) {
  score.Add(20);
  events.clear();
  score.Remove(50);
  // 20 - 50 is held at 0, yet the event reports the full 50 that was asked for, not the 20
  // actually taken.
  EXPECT_EQ(events, (Events{"changed 0", "modified 0 20 50 Remove"}));
  score.SetScore(-4);
  // SetScore reports itself as a Reset with amount 0, and the floor turns -4 into 0.
  EXPECT_EQ(events.back(), "modified 0 20 0 Reset");
  score.allowBelow0 = true;
  score.Add(20);
  score.Remove(50);
  EXPECT_EQ(score.CurrentScore(), -30);
  // -30 + INT_MIN is below the range of int, just as INT_MAX + 1 further down is above it. Both
  // sums stop at the limit.
  score.Add(INT_MIN);
  EXPECT_EQ(score.CurrentScore(), INT_MIN);
  score.SetScore(INT_MAX);
  score.Add(1);
  EXPECT_EQ(score.CurrentScore(), INT_MAX);
  EXPECT_EQ(score.BestScore(), INT_MAX);
}

TEST_F(ScoreTest, ResetsKeepOrClearTheBest) {
  score.Add(12);
  score.ResetScore();
  EXPECT_EQ(score.CurrentScore(), 0);
  EXPECT_EQ(score.BestScore(), 12);
  EXPECT_TRUE(score.HasBestScore()) << "a plain reset keeps the best and its flag";
  EXPECT_EQ(events.back(), "modified 0 12 0 Reset");
  score.startAmount = 3;
  // A complete reset puts the start amount into both values, so the best drops from 12 to 3, not
  // to 0.
  score.ResetCompletely();
  EXPECT_EQ(score.CurrentScore(), 3);
  EXPECT_EQ(score.BestScore(), 3);
  EXPECT_FALSE(score.HasBestScore());
}

}  // namespace
}  // namespace Tessel::Modules::ScoreSystem
