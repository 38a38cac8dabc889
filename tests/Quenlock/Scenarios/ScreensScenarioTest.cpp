// The level-select and shop screens of the real Game scene, driven by taps and
// swipes: the start menu opens the level select on the current level's page;
// the game's levels fill one page, so a swipe comes back to it without pressing
// a tile; a tap on level 3 plays level 3; a skin bought in the shop screen is
// still selected after a restart of the program; a won level completes the
// first-win achievement once, announced, and kept after a restart; "Try Again"
// plays the lost level again; the start menu's swipe hint sways.
#include <gtest/gtest.h>

#include "Engine/Store/SaveStore.hpp"
#include "Engine/UI/UILayout.hpp"
#include "GameSession.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/Modules/LevelsSystem/UI/LevelsMenu.hpp"
#include "Tessel/Modules/ShopSystem/ShopManager.hpp"
#include "Tessel/Modules/ShopSystem/ShopUI.hpp"
#include "Tessel/Modules/AchievementSystem/Achievement.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementManager.hpp"
#include "Tessel/Modules/AnimationSystem/MoveAnimationLoop.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationManager.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationPopup.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace {

using Scenarios::Tap;
using Scenarios::kShopButton;
using Scenarios::kLevelsButton;
using Scenarios::kSecondShopTile;
using Tessel::Modules::LevelsSystem::LevelsManager;
using Tessel::Modules::LevelsSystem::LevelsMenu;
using Tessel::Modules::ShopSystem::ShopUI;

// Where the screens' buttons and tiles lie on the 540 x 960 screen (y up).
const char* const kThirdLevelTile = "418 615";

int Lines(Engine::Testing::TestHost& host, const std::string& text) {
  int count = 0;
  for (const Engine::LogEntry& entry : host.log().Entries()) count += entry.message == text;
  return count;
}

class Screens : public Scenarios::GameSession {
 protected:
  // Leaves the counters of an earlier run in the save folder.
  void Played(int currentLevel, int continuingLevel) {
    ASSERT_TRUE(StartToGame());
    Engine::SaveStore::SetInt("CurrentLevelKey", currentLevel);
    Engine::SaveStore::SetInt("CurrentContinuesLevelKey", continuingLevel);
    Quit();
    Launch();
  }
};

TEST_F(Screens, ASwipeOverTheLevelSelectPressesNoTileAndATapPlaysLevelThree) {
  Played(30, 30);  // the last of the thirty levels
  ASSERT_TRUE(StartToGame());
  Play(Tap(kLevelsButton) + "wait 60\n");
  ASSERT_TRUE(IsOpen("Levels"));
  auto* levels = On<LevelsMenu>("Levels");
  ASSERT_NE(levels, nullptr);
  const std::size_t count = static_cast<std::size_t>(LevelsManager::Instance()->levelsCount);
  ASSERT_EQ(levels->Slots().size(), count);
  const int pages = static_cast<int>((count + 8) / 9);
  EXPECT_EQ(levels->pagesLayoutGroup->PagesCount(), pages);
  EXPECT_EQ(levels->pagesLayoutGroup->TargetPage(), pages) << "opens on the page of the current, last level";
  EXPECT_TRUE(levels->Slots().back()->selectedObject->ActiveSelf());

  Play("mouse down 460 400\nwait 1\nmouse move 350 400\nwait 1\nmouse move 200 400\nwait 1\n"
       "mouse move 80 400\nwait 1\nmouse up\nwait 60\n");
  EXPECT_EQ(levels->pagesLayoutGroup->TargetPage(), pages) << "no empty page to swipe to";
  EXPECT_FALSE(host().log().Contains("Clicked On Slot")) << "the swipe pressed no tile";
  if (pages > 1) levels->pagesLayoutGroup->SetPage(1, true);

  Play(Tap(kThirdLevelTile) + "wait 90\n");
  EXPECT_TRUE(host().log().Contains("Clicked On Slot Level 3"));
  EXPECT_EQ(LevelsManager::Instance()->GetCurrentLevel().LevelName(), "Level 3");
  EXPECT_EQ(host().runtime().ActiveScene().Name(), "Game");
  EXPECT_FALSE(IsOpen("Levels")) << "the scene was loaded again";
  Play(Scenarios::DebugStart(5));
  EXPECT_TRUE(host().log().Contains("Start Level Level 3"));
  EXPECT_TRUE(host().log().Contains("Track <color=White>Start</color> Game Progression Level 3"));
}

// The lose card's "Try Again" plays the level that was lost, even one picked in
// the level select (whose loss ends the pick); a restart after a result writes
// no "End Level" line, and "Next Level" after a picked level's win goes back
// to the level reached.
TEST_F(Screens, TryAgainAfterLosingALevelPickedInTheLevelSelectPlaysItAgain) {
  const char* const kTryAgain = "270 358";
  const char* const kNextLevel = "270 317";
  const std::string debugLose = "key down LeftShift\nkey press L\nwait 2\nkey up LeftShift\nwait 60\n";
  const std::string debugWin = "key down LeftShift\nkey press W\nwait 2\nkey up LeftShift\nwait 60\n";
  Played(15, 15);
  ASSERT_TRUE(StartToGame());
  Play(Tap(kLevelsButton) + "wait 60\n");
  ASSERT_TRUE(IsOpen("Levels"));
  On<LevelsMenu>("Levels")->pagesLayoutGroup->SetPage(1, true);
  Play(Tap(kThirdLevelTile) + "wait 90\n" + Scenarios::DebugStart(5) + debugLose);
  ASSERT_TRUE(host().log().Contains("Lose Level Level 3"));
  ASSERT_TRUE(IsOpen("Lose"));

  Play(Tap(kTryAgain) + "wait 90\n");
  EXPECT_EQ(LevelsManager::Instance()->GetCurrentLevel().LevelName(), "Level 3");
  EXPECT_TRUE(IsOpen("Start"));
  Play(Scenarios::DebugStart(5) + debugWin);
  EXPECT_EQ(Lines(host(), "Start Level Level 3"), 2) << "the lost level, not level 15";
  ASSERT_TRUE(IsOpen("Win"));

  Play(Tap(kNextLevel) + "wait 90\n" + Scenarios::DebugStart(5));
  EXPECT_TRUE(host().log().Contains("Start Level Level 15"));
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 15) << "a picked level's win moves no counter";
  EXPECT_FALSE(host().log().Contains("End Level")) << "every restart followed a result";
}

TEST_F(Screens, TheStartMenusSwipeHintSwaysFromSideToSide) {
  ASSERT_TRUE(StartToGame());
  ASSERT_TRUE(IsOpen("Start"));
  auto* loop = On<Tessel::Modules::AnimationSystem::MoveAnimationLoop>("Start");
  ASSERT_NE(loop, nullptr);
  Engine::GameObject* hint = &loop->GameObject();
  float left = 1e9f, right = -1e9f;
  for (int frame = 0; frame < 150; ++frame) {  // more than one sway of 2.1 s
    host().Frames(1);
    const float x = Engine::UILayout::ScreenBounds(*hint).Center().x;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  // The loop's magnitude in UI units each way, on a screen half the canvas's size.
  EXPECT_GT(loop->magnitudeX, 0.0f);
  EXPECT_NEAR(right - left, loop->magnitudeX, 3.0f) << "from one side to the other";
}

TEST_F(Screens, ALockedLevelCannotBeTapped) {
  ASSERT_TRUE(StartToGame());
  Play(Tap(kLevelsButton) + "wait 60\n" + Tap(kThirdLevelTile) + "wait 30\n");
  EXPECT_TRUE(IsOpen("Levels"));
  EXPECT_FALSE(host().log().Contains("Clicked On Slot"));
}

TEST_F(Screens, ASkinBoughtInTheShopScreenIsStillSelectedAfterARestart) {
  using Tessel::Modules::WalletSystem::WalletsManager;
  ASSERT_TRUE(StartToGame());
  WalletsManager::Instance()->Money()->Add(80);
  Play(Tap(kShopButton) + "wait 60\n");
  ASSERT_TRUE(IsOpen("Ball Shop"));
  auto* shop = On<ShopUI>("Ball Shop");
  ASSERT_NE(shop, nullptr);
  Play(Tap(kSecondShopTile) + "wait 10\n");
  EXPECT_TRUE(shop->Slots().at(1)->selectedObject->ActiveSelf());
  EXPECT_FALSE(shop->Slots().at(0)->selectedObject->ActiveSelf());
  EXPECT_EQ(WalletsManager::Instance()->Money()->CurrentAmount(), 30);

  Quit();  // without a save
  Launch();
  ASSERT_TRUE(StartToGame());
  Play(Tap(kShopButton) + "wait 60\n");
  shop = On<ShopUI>("Ball Shop");
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->Slots().at(1)->selectedObject->ActiveSelf());
  EXPECT_TRUE(shop->Slots().at(1)->openObject->ActiveSelf());
  EXPECT_FALSE(shop->Slots().at(0)->selectedObject->ActiveSelf());
  EXPECT_EQ(WalletsManager::Instance()->Money()->CurrentAmount(), 30);
}

const char* const kStartAndWin = "key down LeftShift\nkey press S\nwait 2\nkey press W\nwait 2\nkey up LeftShift\nwait 5\n";

TEST_F(Screens, AWonLevelCompletesTheFirstWinOnceAnnouncedAndKeptAfterARestart) {
  using Tessel::Modules::AchievementSystem::Achievement;
  using Tessel::Modules::AchievementSystem::AchievementManager;
  const auto firstWin = [] {
    for (const auto& achievement : AchievementManager::Instance()->allAchievements)
      if (achievement->AchievementName() == "FirstWin") return achievement.Get();
    return static_cast<Achievement*>(nullptr);
  };
  ASSERT_TRUE(StartToGame());
  ASSERT_NE(firstWin(), nullptr);
  EXPECT_FALSE(firstWin()->IsAchieved());
  Play(kStartAndWin);
  EXPECT_TRUE(firstWin()->IsAchieved());
  EXPECT_EQ(Lines(host(), "Complete FirstWin"), 1);
  EXPECT_EQ(Lines(host(), "Complete Flawless"), 1) << "no ball was lost";
  auto* notifier = Tessel::Modules::NotificationSystem::NotificationManager::Instance();
  EXPECT_TRUE(notifier->IsNotifying());
  EXPECT_EQ(notifier->notificationPopup->text->Text(), "Flawless: a level won without losing a ball")
      << "the last completion is forced over the first";
  Play("focus lost\nwait 2\nfocus gained\nwait 2\n");  // the root's save

  Quit();
  Launch();
  ASSERT_TRUE(StartToGame());
  EXPECT_TRUE(firstWin()->IsAchieved());
  Play(kStartAndWin);
  EXPECT_EQ(Lines(host(), "Complete FirstWin"), 0) << "reached once, for good";
}

}  // namespace
