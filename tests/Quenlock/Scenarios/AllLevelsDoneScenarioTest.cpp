// The end of the thirty levels in the real Game scene: the win of the last one,
// played in order, says every level is done with the stars of all of them
// before the levels begin again; any other win keeps the usual card.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Engine/Store/Preferences.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Quenlock/Core/RewardTracker.hpp"
#include "Engine/UI/Label.hpp"
#include "GameSession.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

namespace {

using Scenarios::DebugStart;
using Scenarios::GameState;
using Scenarios::Menu;
using Scenarios::MenuManager;
using Tessel::Modules::LevelsSystem::LevelsManager;

const char* const kNextButton = "270 320";
const std::string kDebugWin = "key down LeftShift\nkey press W\nwait 2\nkey up LeftShift\nwait 45\n";

class AllLevelsDone : public Scenarios::GameSession {
 protected:
  // Starts on that level, its stars and those of two others already earned.
  void StartOn(int level) {
    ASSERT_TRUE(StartToGame());
    Engine::SaveStore::SetInt("CurrentLevelKey", level);
    Engine::SaveStore::SetInt("CurrentContinuesLevelKey", level);
    Engine::Preferences::SetInt("StarsLevel 3", 2);
    Engine::Preferences::SetInt("StarsLevel 4", 3);
    Quit();
    Launch();
    ASSERT_TRUE(StartToGame());
  }
  // The text below the win card's object at that path.
  std::string Text(std::initializer_list<const char*> path) {
    Menu* win = nullptr;
    if (!MenuManager::Instance()->TryGetMenu("Win", win)) return {};
    Engine::GameObject* at = win->GameObject().FindChild("Card");
    for (const char* name : path)
      if (at) at = at->FindChild(name);
    const auto* label = at ? at->GetComponentInChildren<Engine::Label>() : nullptr;
    return label ? label->Text() : std::string();
  }
};

TEST_F(AllLevelsDone, TheLastLevelWonSaysEveryLevelIsDoneWithAllTheStars) {
  StartOn(30);
  Play(DebugStart(10) + kDebugWin);
  ASSERT_EQ(State(), GameState::Win);
  ASSERT_TRUE(IsOpen("Win"));
  EXPECT_EQ(Text({"Title"}), "All done!");
  const int stars = 2 + 3 + Quenlock::Core::RewardTracker::Instance()->Stars();
  EXPECT_EQ(Text({"Result", "Rule"}), std::to_string(stars) + " of 90 stars in all 30 levels");
  EXPECT_EQ(Text({"Next"}), "Play again");
  Play(Scenarios::Tap(kNextButton) + "wait 90\n");
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 1);
  EXPECT_TRUE(IsOpen("Start"));
}

TEST_F(AllLevelsDone, AnyOtherWinKeepsTheUsualCard) {
  StartOn(29);
  Play(DebugStart(10) + kDebugWin);
  ASSERT_TRUE(IsOpen("Win"));
  EXPECT_EQ(Text({"Title"}), "Cleared!");
  EXPECT_EQ(Text({"Next"}), "Next Level");
}

}  // namespace
