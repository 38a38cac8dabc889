// The menus of the real Game scene driven by input scripts, as a player's
// taps reach them: the pause button stops time and resume starts it again;
// the test tools win a level and the win menu follows half a second later;
// the sample question freezes time until it is answered; a purchase persists.
#include <gtest/gtest.h>

#include "Engine/Core/Time.hpp"
#include "Engine/UI/UILayout.hpp"
#include "GameSession.hpp"
#include "Tessel/Modules/AchievementSystem/Achievement.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementManager.hpp"
#include "Tessel/Modules/AskSystem/AskManager.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationManager.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationPopup.hpp"
#include "Tessel/Modules/ShopSystem/ShopManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace {

using Scenarios::Tap;
using Scenarios::kToolsButton;
using Scenarios::kToolQuestion;
using Scenarios::kPauseButton;
using Tessel::Core::GameManager;
using Tessel::Core::GameState;

// Taps on the 540 x 960 headless screen (y up), where the Game scene's
// buttons lie.
const char* const kResume = "270 450";
// The two tools lie side by side at the same height on the debug panel, so these points mean
// something only after kToolsButton has opened it.
const char* const kToolStart = "175 590";
const char* const kToolWin = "365 590";
const char* const kAnswerYes = "175 395";

using GameMenus = Scenarios::GameSession;

TEST_F(GameMenus, ThePauseButtonStopsTimeBehindThePauseMenuAndResumeStartsIt) {
  ASSERT_TRUE(StartToGame());
  EXPECT_TRUE(IsOpen("Start"));
  EXPECT_FALSE(IsOpen("Game"));
  Play(Scenarios::DebugStart(20));
  ASSERT_EQ(State(), GameState::InGame);
  EXPECT_FALSE(IsOpen("Start"));
  EXPECT_TRUE(IsOpen("Game"));

  // Tap waits a single frame, so the menu and the pause flag both have to be set by the end of it.
  Play(Tap(kPauseButton));
  EXPECT_TRUE(IsOpen("Pause"));
  EXPECT_TRUE(GameManager::Instance()->IsPaused());
  const double before = Engine::Time::TimeSinceStart();
  // Play keeps running frames during the pause, so an unchanged clock shows that the pause holds
  // game time, not that nothing ran.
  Play("wait 1s\n");
  EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), before) << "game time stands still";
  // Being paused is a flag beside the state: the state stays InGame, and resuming has no state to
  // restore.
  EXPECT_EQ(State(), GameState::InGame);

  Play(Tap(kResume) + "wait 30\n");
  EXPECT_FALSE(IsOpen("Pause"));
  EXPECT_FALSE(GameManager::Instance()->IsPaused());
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_GT(Engine::Time::TimeSinceStart(), before);
}

TEST_F(GameMenus, TheTestToolsWinTheLevelAndTheWinMenuOpensHalfASecondLater) {
  ASSERT_TRUE(StartToGame());
  Play(Tap(kToolsButton) + "wait 20\n");
  EXPECT_TRUE(IsOpen("Debug"));
  Play(Tap(kToolStart) + "wait 20\n");
  EXPECT_FALSE(IsOpen("Debug")) << "a tool closes the panel";
  ASSERT_EQ(State(), GameState::InGame);

  // Written as a press and release instead of Tap, whose closing wait would add a frame after the
  // release. The frames counted below then start close to the win.
  Play(Tap(kToolsButton) + "wait 20\n" + "mouse down " + kToolWin + "\nwait 2\nmouse up\n");
  ASSERT_EQ(State(), GameState::Win);
  EXPECT_FALSE(IsOpen("Game"));
  // Half a second is 30 frames. The two checks stand on either side of it: after 24 frames the win
  // menu must still be closed, and after 24 + 8 = 32, about 0.53 s, it must be open.
  host().Frames(24);  // 0.4 s
  EXPECT_FALSE(IsOpen("Win"));
  host().Frames(8);
  EXPECT_TRUE(IsOpen("Win"));
  EXPECT_FALSE(IsOpen("Lose"));
}

TEST_F(GameMenus, TheSampleQuestionFreezesTimeUntilItIsAnswered) {
  ASSERT_TRUE(StartToGame());
  Tessel::Modules::WalletSystem::Wallet* diamonds = nullptr;
  ASSERT_TRUE(Tessel::Modules::WalletSystem::WalletsManager::Instance()->TryGetWallet("Diamond", diamonds));
  // The reward is measured against this amount, so the test does not depend on how many diamonds a
  // new save starts with.
  const int before = diamonds->CurrentAmount();

  Play(Tap(kToolsButton) + "wait 20\n" + Tap(kToolQuestion) + "wait 30\n");
  auto* ask = Tessel::Modules::AskSystem::AskManager::Instance();
  ASSERT_TRUE(ask->IsAsking());
  // The script still moves on at a time scale of zero, because Play drives it by frames; that is
  // how the answer below can be tapped.
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
  Play(Tap(kToolsButton));  // under the dialog: nothing opens
  EXPECT_FALSE(IsOpen("Debug"));

  Play(Tap(kAnswerYes) + "wait 30\n");
  EXPECT_FALSE(ask->IsAsking());
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(diamonds->CurrentAmount(), before + 250);
  EXPECT_TRUE(host().log().Contains("Answer is Yes"));
}

TEST_F(GameMenus, APurchaseWithoutMoneySaysSoAndOneWithMoneyStaysBoughtAfterARestart) {
  using namespace Tessel::Modules;
  {
    // The block ends the life of the pointers into the first run. Quit destroys the runtime they
    // came from, so the shop and the wallet are looked up again after the restart.
    ASSERT_TRUE(StartToGame());
    host().log().Clear();
    ShopSystem::Shop* balls = nullptr;
    ASSERT_TRUE(ShopSystem::ShopManager::Instance()->TryGetShop("Balls", balls));
    ShopSystem::Item& sun = *balls->AllItems().at(1);
    EXPECT_FALSE(balls->TrySelectItem(sun));
    host().Frames(1);
    EXPECT_EQ(NotificationSystem::NotificationManager::Instance()->notificationPopup->text->Text(), "No Money");

    WalletSystem::Wallet* money = WalletSystem::WalletsManager::Instance()->Money();
    // Seven more than the price: at a cost of 50, 57 is added and 7 is left. A remainder other
    // than zero also tells a restored wallet from an empty one after the restart.
    money->Add(sun.Cost() + 7);
    ASSERT_TRUE(balls->TrySelectItem(sun));
    EXPECT_EQ(money->CurrentAmount(), 7);
  }
  Quit();  // without a save
  // The save folder belongs to the fixture and outlives the runtime, so this second run reads what
  // the first one wrote.
  Launch();
  ASSERT_TRUE(StartToGame());
  ShopSystem::Shop* balls = nullptr;
  ASSERT_TRUE(ShopSystem::ShopManager::Instance()->TryGetShop("Balls", balls));
  EXPECT_EQ(balls->SelectedItemIndex(), 1);
  EXPECT_TRUE(balls->SelectedItem()->IsOpen());
  EXPECT_EQ(WalletSystem::WalletsManager::Instance()->Money()->CurrentAmount(), 7);
}

TEST_F(GameMenus, ACompletedAchievementIsAnnouncedInTheNotificationPopup) {
  ASSERT_TRUE(StartToGame());
  auto* achievements = Tessel::Modules::AchievementSystem::AchievementManager::Instance();
  ASSERT_NE(achievements, nullptr);
  ASSERT_FALSE(achievements->allAchievements.empty());
  Tessel::Modules::AchievementSystem::Achievement& first = *achievements->allAchievements.front();
  first.Complete();
  auto* notifications = Tessel::Modules::NotificationSystem::NotificationManager::Instance();
  // No frame has run since Complete, so the notice has to be raised within that call.
  EXPECT_TRUE(notifications->IsNotifying());
  EXPECT_EQ(notifications->notificationPopup->text->Text(), first.Description());
  // 180 frames are three seconds: the two the notice is shown for and one more for it to leave.
  host().Frames(60 * 3);
  EXPECT_FALSE(notifications->IsNotifying()) << "for two seconds";
}

// A drag released on the popup is no tap: only an upward swipe of more than
// 20 pixels dismisses it, whichever way the pointer went before the release.
TEST_F(GameMenus, OnlyATapOrAnUpwardSwipeOfMoreThanTwentyPixelsDismissesANotification) {
  ASSERT_TRUE(StartToGame());
  auto* notifications = Tessel::Modules::NotificationSystem::NotificationManager::Instance();
  // The pairs 20 and 21 sit on either side of the limit, and the first gesture, without movement,
  // is the tap. The last one travels about 28 pixels but only 12 of them upwards, so it must not
  // dismiss: the upward part counts, not the length.
  const struct {
    int right, up;
    bool dismissed;
  } gestures[] = {{0, 0, true}, {0, 20, false}, {0, 21, true}, {40, 0, false}, {0, -30, false}, {-25, 12, false}};
  for (const auto& g : gestures) {
    SCOPED_TRACE(testing::Message() << "right " << g.right << ", up " << g.up);
    // About 83 frames, under a second and a half, pass before the result is read. The five seconds
    // asked for here keep the notice from running out by itself and looking dismissed.
    notifications->Notify("Swipe me", 5.0f, Tessel::Modules::NotificationSystem::NotificationIconType::Idle, true);
    host().Frames(40);  // on screen
    const glm::vec2 at = Engine::UILayout::ScreenBounds(notifications->notificationPopup->GameObject()).Center();
    // Cutting to whole pixels keeps the full distance, as both ends lose the same fraction: from y
    // 800.5 a swipe of 21 goes from 800 to 821.
    const auto point = [&](float fraction) {
      return std::to_string(int(at.x + g.right * fraction)) + " " + std::to_string(int(at.y + g.up * fraction));
    };
    Play("mouse down " + point(0) + "\nwait 1\nmouse move " + point(0.5f) + "\nwait 1\nmouse move " + point(1) +
         "\nwait 1\nmouse up\nwait 40\n");
    EXPECT_EQ(!notifications->IsNotifying(), g.dismissed);
    // Clears a notice that the gesture left standing, so the next round starts without one.
    notifications->notificationPopup->ForceQuit();
    host().Frames(40);
  }
}

}  // namespace
