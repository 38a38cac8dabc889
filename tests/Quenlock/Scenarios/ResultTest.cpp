// The real Game scene around a level's result: three-ball does nothing before
// the start, a win met before the start is taken at the start, pixels the gun
// erases win the level with no ball on the picture, and once the level has a
// result nothing more counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Pixels/DestructibleSprite.hpp"
#include "PlayField.hpp"
#include "Quenlock/BricksSystem/BricksManager.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Quenlock/Player/PlayerShooter.hpp"
#include "Tessel/Modules/AchievementSystem/Achievement.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementManager.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace {

using namespace Scenarios;
using Quenlock::DestructibleSystem::DestructibleManager;
using Quenlock::DestructibleSystem::DestructibleObject;

class Result : public PlayField {
 public:
  static DestructibleObject& Picture() { return *LevelManager::Instance()->CurrentLevel()->DestructibleObject(); }
  static Engine::DestructibleSprite& Pixels() { return *Picture().DestructibleSprite(); }
  // Erases the picture down to its win threshold and reports the hit.
  void ErasePictureToItsThreshold() {
    Engine::DestructibleSprite& pixels = Pixels();
    ErasePixels(pixels, pixels.Picture().OpaqueCount() - pixels.StartOpaqueCount() / 20);
    Picture().Damage(false);
  }
  static void KillEveryBrick() {
    const auto bricks = Quenlock::BricksSystem::BricksManager::Instance()->AllDestructibleBricks();
    for (const auto& brick : bricks)
      while (brick && brick->CurrentHealth() > 0) brick->Damage(false);
  }
  int Lines(const std::string& start) {
    int n = 0;
    for (const Engine::LogEntry& entry : host.log().Entries()) n += entry.message.starts_with(start) ? 1 : 0;
    return n;
  }
};

TEST_F(Result, SpaceBeforeTheStartMakesNoBallAndStartsNoCoolDown) {
  StartToGame();
  host.Frames(1);  // the bricks are listed
  PressSpace();
  host.Frames(40);
  PressSpace();
  EXPECT_EQ(Balls(), 1u);
  EXPECT_EQ(State(), GameState::PreGame);
  DragPaddleTo(0.5f);
  PressSpace();
  EXPECT_EQ(Balls(), 3u) << "tripled at once after the start";
}

// Each win rule met before the first drag: the drag wins the level.
struct EarlyWin {
  const char* rule;
  void (*meet)(Result&);
  friend void PrintTo(const EarlyWin& c, std::ostream* out) { *out << c.rule; }
};

class WinBeforeTheStart : public Result, public ::testing::WithParamInterface<EarlyWin> {};

TEST_P(WinBeforeTheStart, IsTakenAtTheStart) {
  StartToGame();
  host.Frames(1);
  host.log().Clear();
  GetParam().meet(*this);
  host.Frames(10);
  EXPECT_EQ(State(), GameState::PreGame);
  DragPaddleTo(0.5f);
  EXPECT_EQ(State(), GameState::Win);
  EXPECT_EQ(Lines("Win Level Level 1"), 1);
  EXPECT_EQ(host.log().Count(Engine::LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(EachRule, WinBeforeTheStart,
                         ::testing::Values(EarlyWin{"bricks", [](Result&) { Result::KillEveryBrick(); }},
                                           EarlyWin{"picture", [](Result& r) { r.ErasePictureToItsThreshold(); }}),
                         [](const ::testing::TestParamInfo<EarlyWin>& info) { return std::string(info.param.rule); });

// The gun's shots erase the picture with no ball on it (the first ball is held
// still): the shot that takes the last pixel above the threshold wins.
TEST_F(Result, PixelsTheGunErasesWinTheLevelWithNoBallOnThePicture) {
  StartToGame();
  host.Frames(1);
  DragPaddleTo(0.5f);
  BallManager::Instance()->AllBallsInScene().at(0)->Stop();
  for (const auto& brick : Quenlock::BricksSystem::BricksManager::Instance()->AllDestructibleBricks())
    brick->GameObject().SetActive(false);
  int hits = 0;
  const auto token = DestructibleObject::OnAnyDestructibleObjectDamaged().Add([&](auto&, glm::vec3) { ++hits; });
  const Engine::DestructibleSprite& pixels = Pixels();
  DestructibleManager::Instance()->minRatioToWin =
      (static_cast<float>(pixels.Picture().OpaqueCount()) - 0.5f) / static_cast<float>(pixels.StartOpaqueCount());
  Engine::Runtime::Get().FindFirst<Quenlock::Player::PlayerShooter>()->Activate();
  const bool won = RunUntil([] { return State() == GameState::Win; }, 240);
  DestructibleObject::OnAnyDestructibleObjectDamaged().Remove(token);
  EXPECT_TRUE(won);
  EXPECT_EQ(hits, 0) << "no ball touched the picture";
  EXPECT_LT(pixels.Picture().OpaqueCount(), pixels.StartOpaqueCount());
}

// Won by the bricks; then the picture is erased whole, balls crowd in and are
// all lost behind the win card: no score, coins, achievement or second result.
TEST_F(Result, OnceTheLevelIsWonNothingMoreCounts) {
  StartToGame();
  host.Frames(1);
  DragPaddleTo(0.5f);
  KillEveryBrick();
  host.Frames(2);
  ASSERT_EQ(State(), GameState::Win);
  const int score = Tessel::Modules::ScoreSystem::ScoreManager::Instance()->MainScore()->CurrentScore();
  std::vector<int> coins;
  for (const auto& wallet : Tessel::Modules::WalletSystem::WalletsManager::Instance()->GetAllWallets())
    coins.push_back(wallet->CurrentAmount());
  const auto achieved = [] {
    std::vector<std::string> names;
    for (const auto& a : Tessel::Modules::AchievementSystem::AchievementManager::Instance()->allAchievements)
      if (a && a->IsAchieved()) names.push_back(a->AchievementName());
    return names;
  };
  const std::vector<std::string> achievedAtTheWin = achieved();

  ErasePixels(Pixels(), Pixels().Picture().OpaqueCount());
  Picture().Damage(false);
  FillBallsTo(520);
  host.Frames(60);
  while (Balls() > 0) BallManager::Instance()->DespawnBall(BallManager::Instance()->AllBallsInScene().back());
  host.Frames(2);

  EXPECT_EQ(Tessel::Modules::ScoreSystem::ScoreManager::Instance()->MainScore()->CurrentScore(), score);
  std::vector<int> coinsAfter;
  for (const auto& wallet : Tessel::Modules::WalletSystem::WalletsManager::Instance()->GetAllWallets())
    coinsAfter.push_back(wallet->CurrentAmount());
  EXPECT_EQ(coinsAfter, coins);
  EXPECT_EQ(achieved(), achievedAtTheWin);
  EXPECT_EQ(State(), GameState::Win);
  EXPECT_EQ(Lines("Win Level"), 1);
  EXPECT_EQ(Lines("Lose Level"), 0);
}

}  // namespace
