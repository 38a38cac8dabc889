// The analytics lines: start, win and loss of the level that was played.
#include "Tessel/Modules/AnalyticsSystem/AnalyticsManager.hpp"

#include <gtest/gtest.h>

#include "../Support/KitFixture.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

namespace Tessel::Modules::AnalyticsSystem {
namespace {

using Engine::LogLevel;

// Plays short games in the "Play" scene and reads back the lines the analytics module writes to
// the log. The modules are added in the constructor and booted by the test itself, which leaves
// room to change the module's fields in between. The level is noted when a game starts and used
// again when it ends, because by then a win has already moved the levels on.
class AnalyticsTest : public KitTest::KitFixture {
 protected:
  AnalyticsTest() {
    AddStandardModules();
    analytics = &AddModule<AnalyticsManager>("AnalyticsManager");
  }
  // The instance is read after the load, so that it belongs to the scene just loaded. EXPECT is
  // used because ASSERT returns without a value and cannot stand in a function that returns one.
  Core::GameManager& Play() {
    EXPECT_TRUE(Engine::SceneManager::Get().LoadScene("Play"));
    return *Core::GameManager::Instance();
  }
  // Searches the whole log of the test, so lines from earlier games stay in the result.
  std::vector<std::string> TrackLines() {
    std::vector<std::string> lines;
    for (const Engine::LogEntry& entry : host.log().Entries())
      if (entry.message.starts_with("Track ")) lines.push_back(entry.message);
    return lines;
  }

  AnalyticsManager* analytics = nullptr;
};

TEST_F(AnalyticsTest, AWinReportsTheLevelPlayedThoughTheLevelsHaveMovedOn) {
  Boot();
  Core::GameManager& game = Play();
  game.StartGame();
  game.WinGame();
  // The levels already stand at 2 here, yet the win line below must still name Level 1.
  EXPECT_EQ(LevelsSystem::LevelsManager::Instance()->GetCurrentLevel().LevelName(), "Level 2");
  Play().StartGame();
  Core::GameManager::Instance()->Lose();
  EXPECT_EQ(TrackLines(), (std::vector<std::string>{
                              "Track <color=White>Start</color> Game Progression Level 1",
                              "Track <color=White>Win</color> Game Progression Level 1",
                              "Track <color=White>Start</color> Game Progression Level 2",
                              "Track <color=White>Lose</color> Game Progression Level 2",
                          }));
}

TEST_F(AnalyticsTest, WithDebugModeOffNothingIsWrittenYetTheLevelIsTaken) {
  // Set before Boot(), so the module never runs with its lines switched on.
  analytics->debugMode = false;
  Boot();
  Core::GameManager& game = Play();
  game.StartGame();
  // ASSERT, because the next line reads the optional's value.
  ASSERT_TRUE(analytics->CurrentLevel().has_value());
  EXPECT_EQ(analytics->CurrentLevel()->LevelName(), "Level 1");
  game.WinGame();
  EXPECT_TRUE(TrackLines().empty());
}

TEST_F(AnalyticsTest, AnEndWithoutAStartSeenReportsTheCurrentLevel) {
  Boot();
  // Sends the state directly, without a game or a start before it, so no level was noted and the
  // current one is named.
  Core::GameStateEvent::Trigger(Core::GameState::Lose);
  EXPECT_EQ(TrackLines(), std::vector<std::string>{"Track <color=White>Lose</color> Game Progression Level 1"});
  // Switching off the root also disables the module below it, so the win adds no line and the
  // count stays at 1.
  Root().SetActive(false);
  Core::GameStateEvent::Trigger(Core::GameState::Win);
  EXPECT_EQ(TrackLines().size(), 1u) << "a disabled module hears nothing";
}

}  // namespace
}  // namespace Tessel::Modules::AnalyticsSystem
