// The rewards of one play: bricks score by their toughness and the picture by
// its share erased, each point once, only while the game is on; a win is rated
// by its time of play (paused time not counted) and pays the coins of its stars.
#include <gtest/gtest.h>

#include "../Support/PlayFixture.hpp"
#include "FreshBroadcasters.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/Core/RewardRules.hpp"
#include "Quenlock/Core/RewardTracker.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Core/TesselManager.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreData.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"
#include "Tessel/Modules/WalletSystem/Wallet.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace Quenlock::Core {
namespace {

using Tessel::Core::GameManager;

class RewardTrackerTest : public PlayTest::PlayFixture {
 protected:
  // The kit stays inactive while it is filled and is switched on only when the score and wallet
  // are assigned, so its managers never run without their data. The wallet starts at 5 rather than
  // 0 so that the amount owned and the amount earned in this game can be told apart.
  RewardTrackerTest() {
    coins.walletID = "Money";
    coins.startAmount = 5;
    Engine::GameObject* kit = host.Create("Kit");
    kit->SetActive(false);
    kit->AddComponent<Tessel::Core::TesselManager>();
    auto* scores = host.Create("Scores", kit)->AddComponent<Tessel::Modules::ScoreSystem::ScoreManager>();
    scores->mainScore = &score;
    scores->scores = {&score};
    auto* wallets = host.Create("Wallets", kit)->AddComponent<Tessel::Modules::WalletSystem::WalletsManager>();
    wallets->money = &coins;
    wallets->wallets = {&coins};
    kit->SetActive(true);

    pictures = host.Create("Pictures")->AddComponent<DestructibleSystem::DestructibleManager>();
    tracker = host.Create("Rewards")->AddComponent<RewardTracker>();
    tracker->rules = &rules;
    game = host.Create("Game")->AddComponent<GameManager>();
    game->winRating = tracker;
    // One frame lets the new components start before a test acts on them.
    host.Frames(1);
  }
  // Calls Die() directly instead of dealing hits; the points come from maxHealth, so 1 is worth 10
  // and 3 is worth 50 under the default rules.
  void KillBrick(int maxHealth) {
    auto& brick = *Make("Bricks/Brick").GetComponent<BricksSystem::DestructibleBrick>();
    brick.maxHealth = maxHealth;
    brick.Die();
  }

  Tessel::Testing::FreshBroadcasters broadcasters;
  // The managers and the tracker keep pointers to the rules, score and wallet, so these are
  // members of the fixture and not locals of its constructor.
  RewardRules rules;
  Tessel::Modules::ScoreSystem::ScoreData score;
  Tessel::Modules::WalletSystem::Wallet coins;
  DestructibleSystem::DestructibleManager* pictures = nullptr;
  RewardTracker* tracker = nullptr;
  GameManager* game = nullptr;
};

TEST_F(RewardTrackerTest, BricksAndThePictureScoreEachPointOnceWhileTheGameIsOn) {
  KillBrick(1);
  // This share is not remembered: the same 0.1 sent after the start still pays its full 50.
  pictures->OnProgressionRatioChanged.Invoke(0.1f);
  EXPECT_EQ(score.CurrentScore(), 0) << "before the start";

  game->StartGame();
  KillBrick(1);
  KillBrick(3);
  EXPECT_EQ(score.CurrentScore(), 10 + 50);
  // The whole picture is worth 500, so 0.1 stands at 50 points and 0.3 at 150. Only the rise above
  // the highest value paid is added: 50, then nothing twice, then 100.
  pictures->OnProgressionRatioChanged.Invoke(0.1f);   // +50
  pictures->OnProgressionRatioChanged.Invoke(0.1f);   // no more erased
  pictures->OnProgressionRatioChanged.Invoke(0.05f);  // never back
  pictures->OnProgressionRatioChanged.Invoke(0.3f);   // +100
  EXPECT_EQ(score.CurrentScore(), 60 + 150);

  game->WinGame();
  // Adds 10 to the 210 so far. Scoring closes only once the next frame has run, so the brick and
  // the picture after it leave the total at 220.
  KillBrick(1);  // the frame that won still counts
  host.Frames(1);
  KillBrick(1);
  pictures->OnProgressionRatioChanged.Invoke(0.9f);
  EXPECT_EQ(score.CurrentScore(), 220) << "nothing after the end";
}

TEST_F(RewardTrackerTest, AWinIsRatedByItsTimeOfPlayAndPaysTheCoinsOfItsStars) {
  game->StartGame();
  // At 60 frames a second this is 50 s, past the 45 for three stars and inside the 90 for two. If
  // the paused minute counted, 110 s would give one star and 10 coins, so the checks below would
  // fail.
  host.Frames(60 * 50);  // 0:50 of play
  game->Pause();
  host.Frames(60 * 60);  // a minute paused
  game->UnPause();
  EXPECT_NEAR(tracker->PlaySeconds(), 50.0f, 0.1f);
  // Stars stay at 0 until the game is won, however long the play has lasted.
  EXPECT_EQ(tracker->Stars(), 0);
  game->WinGame();
  EXPECT_EQ(tracker->Stars(), 2);
  EXPECT_EQ(tracker->CoinsEarned(), 20);
  EXPECT_EQ(coins.CurrentAmount(), 5 + 20);
  EXPECT_EQ(coins.CurrentGameAmount(), 20) << "what the win menu shows as earned";
}

TEST_F(RewardTrackerTest, ALostGameIsWorthNoCoins) {
  game->StartGame();
  // Ten frames are well within the time for three stars, so the 0 comes from the loss and not from
  // the clock.
  host.Frames(10);
  game->Lose();
  EXPECT_EQ(tracker->Stars(), 0);
  EXPECT_EQ(coins.CurrentAmount(), 5);
}

}  // namespace
}  // namespace Quenlock::Core
