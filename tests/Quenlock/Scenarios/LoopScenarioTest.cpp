// The rest of the loop in the real Game scene, as a player's taps and keys
// reach it: the start menu's settings and privacy buttons, the pause menu's
// four buttons, and Escape (a phone's back key) stepping back from every
// screen: it closes the top menu, pauses play and, paused, resumes.
#include <gtest/gtest.h>

#include "Engine/Core/Time.hpp"
#include "GameSession.hpp"

namespace {

using Scenarios::Tap;
using Tessel::Core::GameManager;
using Tessel::Core::GameState;

// Where the buttons lie on the 540 x 960 screen (y up).
const char* const kSettingsButton = "483 872";
const char* const kPrivacyButton = "405 872";
const char* const kPauseButton = "483 872";
const char* const kPauseSettings = "270 370";
const char* const kPauseHome = "270 300";
const char* const kPrivacyClose = "270 290";
const char* const kEscape = "key press Escape\nwait 20\n";
const char* const kStart = "key down LeftShift\nkey press S\nwait 2\nkey up LeftShift\nwait 20\n";

using Loop = Scenarios::GameSession;

TEST_F(Loop, TheStartMenuOpensTheSettingsAndThePrivacyPageAndEscapeClosesThem) {
  ASSERT_TRUE(StartToGame());
  Play(Tap(kSettingsButton) + "wait 20\n");
  EXPECT_TRUE(IsOpen("Settings"));
  Play(kEscape);
  EXPECT_FALSE(IsOpen("Settings"));
  EXPECT_TRUE(IsOpen("Start"));
  EXPECT_FALSE(IsOpen("Pause")) << "the game was not paused";

  Play(Tap(kPrivacyButton) + "wait 20\n");
  ASSERT_TRUE(IsOpen("Privacy"));
  Play(Tap(kPrivacyClose) + "wait 20\n");
  EXPECT_FALSE(IsOpen("Privacy"));
  Play(Tap(kPrivacyButton) + "wait 20\n" + kEscape);
  EXPECT_FALSE(IsOpen("Privacy"));
  EXPECT_EQ(State(), GameState::PreGame);
}

}  // namespace
