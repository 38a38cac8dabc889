// The levels system: counters and their keys, wrapping after the last level,
// out-of-order play and picking a lost level again, stars in the preferences
// store, endless mode and stored counters outside the level range.
#include <gtest/gtest.h>

#include "../Support/KitFixture.hpp"
#include "Engine/Store/Preferences.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Engine/UI/Label.hpp"
#include "Tessel/Modules/LevelsSystem/CurrentLevelDisplay.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

namespace {

using Engine::LogLevel;
using Tessel::Modules::LevelsSystem::LevelData;
using Tessel::Modules::LevelsSystem::LevelsManager;

class Levels : public KitTest::KitFixture {
 protected:
  // Stores what a earlier run left, then boots with `count` levels.
  LevelsManager& BootWith(int count, bool endless = false) {
    // The count and the mode are set between adding the module and booting it. Stars and counters
    // from an earlier run have to be in the stores before BootWith is called, as the manager picks
    // them up while booting.
    LevelsManager& levels = AddModule<LevelsManager>("LevelsManager");
    levels.levelsCount = count;
    levels.endless = endless;
    Boot();
    return levels;
  }
};

TEST_F(Levels, AFirstRunStartsAtOneWithNoStars) {
  LevelsManager& levels = BootWith(3);
  EXPECT_EQ(LevelsManager::Instance(), &levels);
  EXPECT_EQ(levels.CurrentLevelIndex(), 1);
  EXPECT_EQ(levels.CurrentContinuesLevelIndex(), 1);
  ASSERT_NE(levels.GetAllLevels(), nullptr);
  ASSERT_EQ(levels.GetAllLevels()->size(), 3u);
  // Levels are numbered from 1 but held from 0, so at(2) is "Level 3". With no stars stored it
  // counts as not played.
  const LevelData& third = levels.GetAllLevels()->at(2);
  EXPECT_EQ(third.LevelName(), "Level 3");
  EXPECT_EQ(third.LevelIndex(), 3);
  EXPECT_EQ(third.LevelStars(), 0);
  EXPECT_FALSE(third.LevelPlayed());
}

TEST_F(Levels, WinningTheLastLevelWrapsTheCurrentButNotTheContinuingCounter) {
  // Both counters start at the last of 100 levels. One win takes the current level past the count
  // and back to 1, while the continuing counter goes on to 101 and so keeps the total progress.
  Engine::SaveStore::SetInt("CurrentLevelKey", 100);
  Engine::SaveStore::SetInt("CurrentContinuesLevelKey", 100);
  LevelsManager& levels = BootWith(100);
  levels.WinCurrentLevel();
  EXPECT_EQ(levels.CurrentLevelIndex(), 1);
  EXPECT_EQ(levels.CurrentContinuesLevelIndex(), 101);
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Win Level Level 100"));
  // A win without an argument earns one star, stored at once under "Stars" plus the level's name;
  // unlike the counters, it does not wait for Save.
  EXPECT_EQ(Engine::Preferences::GetInt("StarsLevel 100"), 1);
  // The counters are written only by Save, under their keys.
  EXPECT_EQ(Engine::SaveStore::GetInt("CurrentLevelKey"), 100);
  levels.Save();
  EXPECT_EQ(Engine::SaveStore::GetInt("CurrentLevelKey"), 1);
  EXPECT_EQ(Engine::SaveStore::GetInt("CurrentContinuesLevelKey"), 101);
}

TEST_F(Levels, StarsAreWrittenOnlyWhenBeaten) {
  // Two stars are already on record, so the win with one below leaves both the store and the
  // loaded level at 2. The stored stars also make the level count as played before any win in this
  // run.
  Engine::Preferences::SetInt("StarsLevel 1", 2);
  LevelsManager& levels = BootWith(5);
  EXPECT_TRUE(levels.GetCurrentLevel().LevelPlayed());
  levels.WinCurrentLevel(1);
  EXPECT_EQ(Engine::Preferences::GetInt("StarsLevel 1"), 2);
  EXPECT_EQ(levels.GetAllLevels()->at(0).LevelStars(), 2);
  EXPECT_EQ(levels.CurrentLevelIndex(), 2);  // a win advances all the same
}

TEST_F(Levels, ALevelPickedOutOfOrderMovesNoCounter) {
  LevelsManager& levels = BootWith(10);
  const LevelData& fifth = levels.GetAllLevels()->at(4);
  levels.OpenCustomLevel(fifth);
  // The addresses are compared, since a pick must lead to the very record in the list: the star
  // won below is then seen through fifth.
  EXPECT_EQ(&levels.GetCurrentLevel(), &fifth);
  levels.StartCurrentLevel();  // keeps the pick
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Start Level Level 5"));
  levels.WinCurrentLevel();
  EXPECT_EQ(fifth.LevelStars(), 1);
  EXPECT_EQ(levels.CurrentLevelIndex(), 1);
  EXPECT_EQ(levels.CurrentContinuesLevelIndex(), 1);
  EXPECT_EQ(levels.GetCurrentLevel().LevelIndex(), 1);  // back on the current level

  levels.OpenCustomLevel(levels.GetAllLevels()->at(6));
  // Ending a picked level logs that level, then drops the pick, so the next current level is 1
  // again and not 7.
  levels.EndCurrentLevel();  // a restart ends the pick too
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "End Level Level 7"));
  EXPECT_EQ(levels.GetCurrentLevel().LevelIndex(), 1);

  // Were the current level treated as a pick, winning it would move no counter and the player
  // would be stuck on level 1.
  levels.OpenCustomLevel(levels.GetCurrentLevel());  // the current level itself is no pick
  levels.WinCurrentLevel();
  EXPECT_EQ(levels.CurrentLevelIndex(), 2);
}

// A restart after a result ends nothing more: no "End Level" for the level
// after the one won, and a level picked again after its loss stays picked.
TEST_F(Levels, ARestartAfterAResultEndsNothingAndKeepsALevelPickedAgain) {
  LevelsManager& levels = BootWith(10);
  levels.PickLastLevelAgain();  // nothing started yet: nothing to pick
  EXPECT_EQ(levels.GetCurrentLevel().LevelIndex(), 1);
  levels.StartCurrentLevel();
  levels.WinCurrentLevel();
  levels.EndCurrentLevel();  // "Next Level" restarts the scene
  EXPECT_FALSE(host.log().Contains("End Level"));
  EXPECT_EQ(levels.GetCurrentLevel().LevelIndex(), 2);

  levels.OpenCustomLevel(levels.GetAllLevels()->at(4));
  levels.StartCurrentLevel();
  levels.LoseCurrentLevel();
  EXPECT_EQ(levels.GetCurrentLevel().LevelIndex(), 2) << "the loss ends the pick";
  levels.PickLastLevelAgain();  // "Try Again"
  EXPECT_EQ(levels.GetCurrentLevel().LevelIndex(), 5);
  levels.EndCurrentLevel();
  EXPECT_EQ(levels.GetCurrentLevel().LevelIndex(), 5) << "the restart plays it again";
  EXPECT_FALSE(host.log().Contains("End Level"));
  levels.StartCurrentLevel();
  levels.EndCurrentLevel();  // a restart while it is played ends it, and the pick
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "End Level Level 5"));
  EXPECT_EQ(levels.GetCurrentLevel().LevelIndex(), 2);

  levels.StartCurrentLevel();  // the current level, lost and picked again, is no pick
  levels.LoseCurrentLevel();
  levels.PickLastLevelAgain();
  levels.StartCurrentLevel();
  levels.WinCurrentLevel();
  EXPECT_EQ(levels.CurrentLevelIndex(), 3);
}

TEST_F(Levels, AStoredLevelAboveTheCountPlaysTheLastAndAWinWraps) {
  // A stored 150 can occur when there are now fewer levels than before. The last level is played
  // in its place, and winning it wraps to 1 instead of going on to 151.
  Engine::SaveStore::SetInt("CurrentLevelKey", 150);
  LevelsManager& levels = BootWith(100);
  EXPECT_EQ(levels.GetCurrentLevel().LevelIndex(), 100);
  levels.WinCurrentLevel();
  EXPECT_EQ(levels.CurrentLevelIndex(), 1);
}

TEST_F(Levels, AStoredLevelBelowOneIsReadAsOne) {
  // A level below 1 has no record to play, so booting replaces it with 1 and logs the value it
  // found.
  Engine::SaveStore::SetInt("CurrentLevelKey", -3);
  LevelsManager& levels = BootWith(10);
  EXPECT_EQ(levels.CurrentLevelIndex(), 1);
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "stored level -3 is below 1"));
}

// Counters a long-played (or edited) save may hold: a win must not overflow them.
TEST_F(Levels, ACounterAtTheLargestIntStaysThereAtTheNextWin) {
  const int most = 2147483647;
  const struct {
    bool endless;
    int current, continuing;
    int currentAfter, continuingAfter;
  } cases[] = {
      {false, most, most, 1, most},   // above the count: wraps round
      {false, 10, most, 1, most},     // the last level
      {false, 3, most - 1, 4, most},
      {true, most, most, most, most},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + (c.endless ? " endless" : ""));
    Engine::SaveStore::SetInt("CurrentLevelKey", c.current);
    Engine::SaveStore::SetInt("CurrentContinuesLevelKey", c.continuing);
    LevelsManager levels;
    levels.levelsCount = 10;
    levels.endless = c.endless;
    levels.Setup(Manager());
    levels.WinCurrentLevel(1);
    EXPECT_EQ(levels.CurrentLevelIndex(), c.currentAfter);
    EXPECT_EQ(levels.CurrentContinuesLevelIndex(), c.continuingAfter);
  }
}

// Stars a damaged or edited save holds: kept within 0 to maxStars, with a warning.
TEST_F(Levels, StoredStarsOutsideTheirRangeAreHeldInsideIt) {
  const struct {
    int stored, read;
  } cases[] = {{2147483647, 3}, {9, 3}, {4, 3}, {-1, 0}, {-2147483647 - 1, 0}, {3, 3}, {0, 0}};
  for (const auto& c : cases) Engine::Preferences::SetInt("StarsLevel " + std::to_string(&c - cases + 1), c.stored);
  LevelsManager& levels = BootWith(7);
  for (const auto& c : cases) {
    const LevelData& record = levels.GetAllLevels()->at(static_cast<std::size_t>(&c - cases));
    EXPECT_EQ(record.LevelStars(), c.read) << c.stored;
    EXPECT_EQ(host.log().Contains(LogLevel::Warning, record.LevelName() + " has " + std::to_string(c.stored) +
                                                         " stars stored, outside 0 to 3"),
              c.read != c.stored)
        << c.stored;
  }
  // A win gives no more than the most either, and beats a damaged count that was held down.
  levels.OpenCustomLevel(levels.GetAllLevels()->at(2));
  levels.WinCurrentLevel(8);
  EXPECT_EQ(Engine::Preferences::GetInt("StarsLevel 3"), 4) << "three stars do not beat a count held at three";
  levels.OpenCustomLevel(levels.GetAllLevels()->at(3));
  levels.WinCurrentLevel(8);
  EXPECT_EQ(Engine::Preferences::GetInt("StarsLevel 4"), 3);
  EXPECT_EQ(levels.GetAllLevels()->at(3).LevelStars(), 3);
}

TEST_F(Levels, EndlessModeGrowsWithoutLimitOrRecords) {
  Engine::Preferences::SetInt("StarsLevel 3", 1);
  // The count of 2 has no effect in endless mode: two wins lead from 1 to 3, where normal play
  // would have wrapped to 1. There is no list of levels, so callers of GetAllLevels must expect
  // null.
  LevelsManager& levels = BootWith(2, true);
  EXPECT_EQ(levels.GetAllLevels(), nullptr);
  levels.WinCurrentLevel();
  levels.WinCurrentLevel();
  EXPECT_EQ(levels.CurrentLevelIndex(), 3);
  EXPECT_EQ(levels.CurrentContinuesLevelIndex(), 3);
  EXPECT_EQ(levels.GetCurrentLevel().LevelName(), "Level 3");
  EXPECT_EQ(levels.GetCurrentLevel().LevelStars(), 1);  // read afresh
  EXPECT_FALSE(host.log().Contains("Win Level"));
  // A custom level leaves the endless counter alone, so it cannot send the player back from 3 to
  // 1.
  levels.OpenCustomLevel(LevelData("Level 1", 1));
  EXPECT_EQ(levels.CurrentLevelIndex(), 3);
}

}  // namespace

namespace {

using Tessel::Modules::LevelsSystem::CurrentLevelDisplay;
using Tessel::Modules::LevelsSystem::CurrentLevelType;

// Each type's number, on the last of 100 levels with 250 levels won in order.
TEST_F(Levels, CurrentLevelDisplayShowsItsNumberWhenEnabled) {
  Engine::SaveStore::SetInt("CurrentLevelKey", 100);
  Engine::SaveStore::SetInt("CurrentContinuesLevelKey", 251);
  BootWith(100);
  // The next numbers are the current ones plus one, without wrapping: 100 gives 101 even though
  // there are only 100 levels.
  const struct {
    CurrentLevelType type;
    const char* shown;
  } cases[] = {{CurrentLevelType::CurrentLevel, "Level 100"},
               {CurrentLevelType::NextLevel, "Level 101"},
               {CurrentLevelType::CurrentContinuesLevel, "Level 251"},
               {CurrentLevelType::NextContinuesLevel, "Level 252"}};
  for (const auto& c : cases) {
    Engine::GameObject* object = host.Create("Display");
    // Prefix and type are set while the object is inactive, because the display writes its text on
    // activation. The label is read straight afterwards, without running a frame.
    object->SetActive(false);
    auto* label = object->AddComponent<Engine::Label>();
    auto* display = object->AddComponent<CurrentLevelDisplay>();
    display->prefix = "Level ";
    display->type = c.type;
    object->SetActive(true);
    EXPECT_EQ(label->Text(), c.shown) << display->GetDisplayName();
  }
}

}  // namespace
