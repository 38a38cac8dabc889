// The brick-breaker's achievements: each completes once, when its goal is
// reached; wins are counted across runs under their progress key.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Store/SaveStore.hpp"
#include "Quenlock/Core/BallsAtOnceAchievement.hpp"
#include "Quenlock/Core/FlawlessWinAchievement.hpp"
#include "Quenlock/Core/PictureAchievement.hpp"
#include "Quenlock/Core/WinsAchievement.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementManager.hpp"

namespace Quenlock::Core {
namespace {

using Tessel::Modules::AchievementSystem::AchievementManager;

// Kinds with their designer fields set, as the data files set them.
struct TenWins : WinsAchievement {
  // The name also forms the save key, "AchievementProgressTenWins", and the log line, "Complete
  // TenWins", that the tests look for.
  TenWins() {
    achievementName = "TenWins";
    winsNeeded = 10;
  }
};
struct Storm : BallsAtOnceAchievement {
  Storm() { achievementName = "BallStorm"; }
};

// One run of the program on a shared save folder, with a manager that has
// set up the given achievement.
struct ProgramRun {
  // The listener is added before Setup() so that no completion from then on is missed. It captures
  // this, so a run must stay where it was built.
  ProgramRun(const Engine::Testing::TempFolder& saves, PlayAchievement& achievement) : host(Options(saves)) {
    manager = host.Create("Achievements")->AddComponent<AchievementManager>();
    manager->allAchievements = {&achievement};
    manager->OnAnyAchievementCompleted.Add([this](auto&) { ++completions; });
    achievement.Setup(*manager);
  }
  // Static because it is called in the initializer list, before the host exists.
  static Engine::RuntimeOptions Options(const Engine::Testing::TempFolder& saves) {
    Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
    options.saveDir = saves.Path().string();
    return options;
  }
  Engine::Testing::TestHost host;
  AchievementManager* manager = nullptr;
  int completions = 0;
};

class PlayAchievementTest : public ::testing::Test {
 protected:
  // Outlives each ProgramRun in a test, which is how a second run finds what the first one saved.
  Engine::Testing::TempFolder saves;
};

TEST_F(PlayAchievementTest, WinsAreCountedAcrossRunsAndCompleteOnce) {
  TenWins tenWins;
  {
    // The inner block destroys the first host before the second is made, as when a program ends
    // and is started again.
    ProgramRun first(saves, tenWins);
    for (int i = 0; i < 9; ++i) tenWins.OnLevelWon();
    EXPECT_FALSE(tenWins.IsAchieved());
    first.manager->Save();
    // The fallback of -1 tells a missing key from a stored count.
    EXPECT_EQ(Engine::SaveStore::GetInt("AchievementProgressTenWins", -1), 9);
  }
  // A fresh object starts with no wins of its own, so the nine can only come from the save.
  TenWins again;
  ProgramRun second(saves, again);
  EXPECT_EQ(again.WinsCounted(), 9) << "the next run goes on from nine";
  // The first win makes ten and completes; the second goes past the goal and must not complete it
  // again.
  again.OnLevelWon();
  again.OnLevelWon();
  EXPECT_TRUE(again.IsAchieved());
  EXPECT_EQ(second.completions, 1);
  int lines = 0;
  for (const Engine::LogEntry& entry : second.host.log().Entries()) lines += entry.message == "Complete TenWins";
  EXPECT_EQ(lines, 1);
  second.manager->Save();
  EXPECT_TRUE(Engine::SaveStore::GetBool("AchievementsKeyTenWins", false));
}

// A stored count at the largest int (an edited or damaged save) does not overflow at the next win.
TEST_F(PlayAchievementTest, AStoredWinCountAtTheLargestIntCompletesAtTheNextWin) {
  {
    TenWins seed;
    // This run is there to give SaveStore a live host to write through; no win is reported in it.
    ProgramRun first(saves, seed);
    Engine::SaveStore::SetInt("AchievementProgressTenWins", 2147483647);
  }
  TenWins tenWins;
  ProgramRun run(saves, tenWins);
  // The loaded count is already far above ten, yet setting up does not complete the achievement:
  // that waits for the next win.
  EXPECT_FALSE(tenWins.IsAchieved());
  tenWins.OnLevelWon();
  EXPECT_EQ(tenWins.WinsCounted(), 2147483647);
  EXPECT_TRUE(tenWins.IsAchieved());
  EXPECT_EQ(run.completions, 1);
}

TEST_F(PlayAchievementTest, AFlawlessWinNeedsALevelWithoutALostBall) {
  FlawlessWinAchievement flawless;
  ProgramRun run(saves, flawless);
  flawless.OnLevelStarted();
  // The lost ball spoils only the level it fell in; the next OnLevelStarted() clears it, so the
  // second win counts.
  flawless.OnBallLost();
  flawless.OnLevelWon();
  EXPECT_FALSE(flawless.IsAchieved());
  flawless.OnLevelStarted();
  flawless.OnLevelWon();
  EXPECT_TRUE(flawless.IsAchieved());
  flawless.OnLevelStarted();
  flawless.OnLevelWon();
  EXPECT_EQ(run.completions, 1);
}

TEST_F(PlayAchievementTest, BallsAtOnceAndAnErasedPictureCompleteAtTheirGoal) {
  Storm storm;
  PictureAchievement picture;
  ProgramRun run(saves, storm);
  // The picture achievement is not in allAchievements, but Setup() with the same manager is enough
  // for its completion to be counted, hence two at the end.
  picture.Setup(*run.manager);
  storm.OnBallsInPlay(499);
  picture.OnPictureDestroyed(0.94f);
  EXPECT_FALSE(storm.IsAchieved());
  EXPECT_FALSE(picture.IsAchieved());
  storm.OnBallsInPlay(500);
  // Past the goal again after 500 completed it, so this adds no completion.
  storm.OnBallsInPlay(597);
  picture.OnPictureDestroyed(0.95f);
  EXPECT_TRUE(storm.IsAchieved());
  EXPECT_TRUE(picture.IsAchieved());
  EXPECT_EQ(run.completions, 2);
}

}  // namespace
}  // namespace Quenlock::Core
