// The rewards of a level won for real in the Game scene: the bot plays level 1
// to its win; the score holds the points of its dead bricks and erased picture;
// the win menu lights the stars of its time, shows the score, the time, the rule
// and the coins earned, which the wallet holds; the next level's level select
// shows those stars on level 1's tile.
#include <gtest/gtest.h>

#include <string>

#include "Engine/UI/Label.hpp"
#include "Engine/UI/UIImage.hpp"
#include "GameSession.hpp"
#include "Quenlock/Autoplay.hpp"
#include "Quenlock/BricksSystem/BricksManager.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Quenlock/Core/RewardRules.hpp"
#include "Quenlock/Core/RewardTracker.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Quenlock/UI/WinResult.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/Modules/LevelsSystem/UI/LevelsMenu.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreData.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace {

using Quenlock::Core::RewardRules;
using Quenlock::Core::RewardTracker;
using Scenarios::Tap;
using Scenarios::kLevelsButton;
using Tessel::Core::GameState;
using Tessel::Modules::LevelsSystem::LevelsManager;

const char* const kNextButton = "Win/Card/Next";

class Rewards : public Scenarios::GameSession {
 protected:
  template <typename F>
  bool RunUntil(F done, int frames) {
    for (int i = 0; i < frames; ++i) {
      host().Frames(1);
      if (done()) return true;
    }
    return false;
  }
  // What the rules give for the bricks dead and the picture erased so far.
  static int PointsOnTheField(const RewardRules& rules) {
    int points = 0;
    for (const auto& brick : Quenlock::BricksSystem::BricksManager::Instance()->AllBricks()) {
      const auto* health = dynamic_cast<const Quenlock::BricksSystem::DestructibleBrick*>(brick.Get());
      if (health && health->IsDead()) points += rules.BrickPoints(health->maxHealth);
    }
    const auto* level = Quenlock::Core::LevelManager::Instance()->CurrentLevel();
    const auto& picture = *level->DestructibleObject()->DestructibleSprite();
    return points + rules.PicturePoints(1.0f - picture.AlphaRatio());
  }
};

TEST_F(Rewards, ALevelWonForRealScoresStarsAndCoinsAndTheLevelSelectShowsTheStars) {
  ASSERT_TRUE(StartToGame());
  auto& money = *Tessel::Modules::WalletSystem::WalletsManager::Instance()->Money();
  const int coinsBefore = money.CurrentAmount();
  auto& score = *Tessel::Modules::ScoreSystem::ScoreManager::Instance()->MainScore();
  Quenlock::Autoplay* bot = Quenlock::Autoplay::Start();
  ASSERT_TRUE(RunUntil([&] { return State() == GameState::Win; }, 180 * 60));
  host().Frames(1);  // the last frame of play has been counted; the bot lifts its finger
  bot->SetEnabled(false);
  RewardTracker& tracker = *RewardTracker::Instance();
  const RewardRules& rules = *tracker.Rules();
  EXPECT_EQ(score.CurrentScore(), PointsOnTheField(rules));
  EXPECT_GT(score.CurrentScore(), 0);
  ASSERT_EQ(tracker.Level(), 1);
  const int stars = rules.StarsFor(tracker.PlaySeconds(), 1);
  EXPECT_EQ(tracker.Stars(), stars);
  EXPECT_EQ(LevelsManager::Instance()->GetAllLevels()->at(0).LevelStars(), stars);
  EXPECT_EQ(money.CurrentAmount(), coinsBefore + rules.CoinsFor(stars));
  Tessel::Modules::WalletSystem::Wallet* gems = nullptr;
  ASSERT_TRUE(Tessel::Modules::WalletSystem::WalletsManager::Instance()->TryGetWallet("Diamond", gems));
  EXPECT_EQ(gems->CurrentAmount(), stars == 3 ? 2 : 0) << "a three-star win earns gems";

  host().Frames(80);  // the win menu, its stars popped in
  ASSERT_TRUE(IsOpen("Win"));
  auto& result = *On<Quenlock::UI::WinResult>("Win");
  ASSERT_EQ(result.stars.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const Engine::UIImage& star = *result.stars[static_cast<std::size_t>(i)];
    EXPECT_EQ(star.color, i < stars ? result.earnedColor : result.missingColor) << "star " << i + 1;
    EXPECT_FLOAT_EQ(star.GameObject().Transform().LocalScale().x, 1.0f);
  }
  EXPECT_EQ(result.timeText->Text(), "Time " + RewardRules::Clock(tracker.PlaySeconds()));
  EXPECT_EQ(result.ruleText->Text(), stars == 3 ? "3 stars: +2 gems" : rules.RuleText(1));
  std::vector<std::string> shown;
  for (const auto* label : Scenarios::MenuManager::Instance()->GameObject().GetComponentsInChildren<Engine::Label>())
    if (label->GameObject().Name() == "Value") shown.push_back(label->Text());
  EXPECT_EQ(shown, (std::vector<std::string>{std::to_string(score.CurrentScore()), std::to_string(rules.CoinsFor(stars))}))
      << "the win menu's score and coins earned";

  Play(Tap(kNextButton) + "wait 60\n");
  ASSERT_EQ(LevelsManager::Instance()->GetCurrentLevel().LevelIndex(), 2);
  ASSERT_EQ(State(), GameState::PreGame);
  Play(Tap(kLevelsButton) + "wait 60\n");
  ASSERT_TRUE(IsOpen("Levels"));
  auto* levels = On<Tessel::Modules::LevelsSystem::LevelsMenu>("Levels");
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->Slots().at(0)->StarsShown(), stars);
  EXPECT_EQ(levels->Slots().at(1)->StarsShown(), 0);
  EXPECT_TRUE(levels->Slots().at(1)->selectedObject->ActiveSelf());
}

}  // namespace
