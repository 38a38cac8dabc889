// The rest of the loop in the real Game scene, as a player's taps and keys
// reach it: the start menu's settings and privacy buttons, the pause menu's
// three buttons, and Escape (a phone's back key) stepping back from every
// screen: it closes the top menu, pauses play and, paused, resumes.
#include <gtest/gtest.h>

#include "Engine/Core/Time.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "GameSession.hpp"
#include "Tessel/Modules/AskSystem/AskManager.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"
#include "Tessel/UI/ActionButton.hpp"

namespace {

using Scenarios::Tap;
using Scenarios::kShopButton;
using Scenarios::kLevelsButton;
using Scenarios::kToolsButton;
using Scenarios::kToolQuestion;
using Scenarios::kPauseButton;
using Tessel::Core::GameManager;
using Tessel::Core::GameState;
using Scenarios::Menu;
using Scenarios::MenuManager;

// Where the buttons lie on the 540 x 960 screen (y up).
const char* const kSettingsButton = "483 872";
const char* const kPrivacyButton = "405 872";
// A tap at a bare position reaches whatever lies there, so these points hit their buttons only
// while the pause menu is open; a button moved in the scene needs its point changed here.
const char* const kPauseSettings = "270 327";
const char* const kPauseRestart = "270 398";
const char* const kPrivacyClose = "270 280";
const char* const kSettingsClose = "270 283";
// Each script piece ends in a newline, so pieces can be joined with +. The 20 frames, a third of a
// second, let a menu open or close before the checks read it.
const char* const kEscape = "key press Escape\nwait 20\n";
// The keys behind this work in a debug run, which is what the fixture's constructor launches by
// default.
const std::string kStart = Scenarios::DebugStart(20);

using Loop = Scenarios::GameSession;

TEST_F(Loop, TheStartMenuOpensTheSettingsAndThePrivacyPageAndEscapeClosesThem) {
  ASSERT_TRUE(StartToGame());
  Play(Tap(kSettingsButton) + "wait 20\n");
  EXPECT_TRUE(IsOpen("Settings"));
  Play(kEscape);
  EXPECT_FALSE(IsOpen("Settings"));
  EXPECT_TRUE(IsOpen("Start"));
  // The press that closes a menu must be used up by it: if it also reached the game behind, the
  // pause menu would stand open here.
  EXPECT_FALSE(IsOpen("Pause")) << "the game was not paused";

  Play(Tap(kPrivacyButton) + "wait 20\n");
  ASSERT_TRUE(IsOpen("Privacy"));
  Play(Tap(kPrivacyClose) + "wait 20\n");
  EXPECT_FALSE(IsOpen("Privacy"));
  // The page is opened a second time because its own button closed it the first time; now Escape
  // has to do the same.
  Play(Tap(kPrivacyButton) + "wait 20\n" + kEscape);
  EXPECT_FALSE(IsOpen("Privacy"));
  EXPECT_EQ(State(), GameState::PreGame);
}

TEST_F(Loop, EscapePausesPlayClosesTheSettingsOverThePauseMenuAndResumes) {
  ASSERT_TRUE(StartToGame());
  Play(kStart);
  ASSERT_EQ(State(), GameState::InGame);
  Play(kEscape);
  EXPECT_TRUE(IsOpen("Pause"));
  EXPECT_TRUE(GameManager::Instance()->IsPaused());

  Play(Tap(kPauseSettings) + "wait 20\n");
  EXPECT_TRUE(IsOpen("Settings"));
  EXPECT_TRUE(IsOpen("Pause")) << "under the settings";
  Play(Tap(kSettingsClose) + "wait 20\n");
  EXPECT_FALSE(IsOpen("Settings"));
  EXPECT_TRUE(IsOpen("Pause"));
  // Settings opened from the pause menu take two presses to get back to play. This first one may
  // close only the settings, so the game has to be paused still.
  Play(Tap(kPauseSettings) + "wait 20\n" + kEscape);
  EXPECT_FALSE(IsOpen("Settings"));
  EXPECT_TRUE(GameManager::Instance()->IsPaused()) << "one step back at a time";

  // Read while the game is paused, so the growth checked below can come only from the frames that
  // run once Escape has resumed play.
  const double before = Engine::Time::TimeSinceStart();
  Play(kEscape);
  EXPECT_FALSE(IsOpen("Pause"));
  EXPECT_FALSE(GameManager::Instance()->IsPaused());
  EXPECT_GT(Engine::Time::TimeSinceStart(), before);
  EXPECT_EQ(State(), GameState::InGame);
}

TEST_F(Loop, EscapeClosesTheLevelSelectAndTheShopsAndDoesNothingOnTheStartMenu) {
  ASSERT_TRUE(StartToGame());
  Play(Tap(kLevelsButton) + "wait 40\n");
  ASSERT_TRUE(IsOpen("Levels"));
  Play(kEscape);
  EXPECT_FALSE(IsOpen("Levels"));
  Play(Tap(kShopButton) + "wait 40\n");
  ASSERT_TRUE(IsOpen("Ball Shop"));
  Play(kEscape);
  EXPECT_FALSE(IsOpen("Ball Shop"));
  // The third press finds nothing above the start menu. It must neither close that menu nor pause
  // a game that has not begun.
  Play(kEscape);
  EXPECT_TRUE(IsOpen("Start"));
  EXPECT_EQ(State(), GameState::PreGame);
  EXPECT_FALSE(GameManager::Instance()->IsPaused());
}

TEST_F(Loop, EscapeLeavesAQuestionToItsAnswer) {
  ASSERT_TRUE(StartToGame());
  Play(kStart + Tap(kToolsButton) + "wait 20\n" + Tap(kToolQuestion) + "wait 30\n");
  ASSERT_TRUE(Tessel::Modules::AskSystem::AskManager::Instance()->IsAsking());
  // In play this key would normally open the pause menu. With a question up it may do neither that
  // nor dismiss the question, which stays until one of its answers is chosen.
  Play(kEscape);
  EXPECT_FALSE(GameManager::Instance()->IsPaused());
  EXPECT_FALSE(IsOpen("Pause"));
  EXPECT_TRUE(Tessel::Modules::AskSystem::AskManager::Instance()->IsAsking());
}

// The pause menu has no Home beside it: Restart is the way back to the start menu.
TEST_F(Loop, RestartLeavesThePlayForTheStartMenuOfTheSameLevelWithNothingLost) {
  ASSERT_TRUE(StartToGame());
  Tessel::Modules::WalletSystem::WalletsManager::Instance()->Money()->Add(30);
  Play(kStart + Tap(kPauseButton) + "wait 20\n");
  ASSERT_TRUE(IsOpen("Pause"));
  Menu* pause = nullptr;
  ASSERT_TRUE(MenuManager::Instance()->TryGetMenu("Pause", pause));
  // The loop counts the buttons by what they do, not by name or position, so a second restart
  // button under another label would be noticed.
  int restarts = 0;
  for (const Tessel::UI::ActionButton* button : pause->GameObject().GetComponentsInChildren<Tessel::UI::ActionButton>())
    restarts += button->type == Tessel::UI::ActionButton::ActionButtonType::RestartGame;
  EXPECT_EQ(restarts, 1) << "one button for one thing";
  Play(Tap(kPauseRestart) + "wait 90\n");
  EXPECT_TRUE(host().log().Contains("End Level Level 1"));
  EXPECT_TRUE(IsOpen("Start"));
  EXPECT_EQ(State(), GameState::PreGame);
  EXPECT_FALSE(GameManager::Instance()->IsPaused());
  EXPECT_EQ(Tessel::Modules::LevelsSystem::LevelsManager::Instance()->CurrentLevelIndex(), 1);
  EXPECT_EQ(Tessel::Modules::WalletSystem::WalletsManager::Instance()->Money()->CurrentAmount(), 30);
}

TEST_F(Loop, LosingFocusInPlayPausesBehindThePauseMenuAndSaves) {
  ASSERT_TRUE(StartToGame());
  Play(kStart);
  Tessel::Modules::WalletSystem::WalletsManager::Instance()->Money()->Add(12);
  Play("focus lost\nwait 5\n");
  EXPECT_TRUE(GameManager::Instance()->IsPaused());
  // Reads the store itself, not the wallet in memory. The fallback of -1 keeps a missing key from
  // passing for a saved amount.
  EXPECT_EQ(Engine::SaveStore::GetInt("CurrentWalletValueMoney", -1), 12);
  // Taken after the focus went, with the game already paused. Getting the focus back must not
  // resume play, so 30 more frames have to leave this value exactly as it is.
  const double before = Engine::Time::TimeSinceStart();
  Play("focus gained\nwait 30\n");
  EXPECT_TRUE(IsOpen("Pause")) << "waiting for the player";
  EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), before) << "no jump in game time";
}

}  // namespace
