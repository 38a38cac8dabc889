// The game manager: PreGame on creation, the guarded lifecycle, pause through
// the time scale, focus, restart behind the scene loader and the debug keys.
#include <gtest/gtest.h>

#include "../Support/KitFixture.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

namespace {

using namespace Tessel::Core;
using Engine::Key;
using Engine::LogLevel;
using Tessel::Modules::LevelsSystem::LevelsManager;
using Strings = std::vector<std::string>;

class GameLifecycle : public KitTest::KitFixture {
 protected:
  GameLifecycle() {
    AddStandardModules();
    Boot();
    recorder.Listen();
  }
  // Loads the test scene "Play", whose game manager enters PreGame.
  GameManager& Play() {
    EXPECT_TRUE(Engine::SceneManager::Get().LoadScene("Play"));
    return *GameManager::Instance();
  }
  int WarningCount() { return host.log().Count(LogLevel::Warning); }
};

TEST_F(GameLifecycle, WinRoad) {
  GameManager& game = Play();
  EXPECT_EQ(game.CurrentState(), GameState::PreGame);
  game.StartGame();
  game.WinGame();
  EXPECT_EQ(recorder.heard, (Strings{"state PreGame<-None", "action SceneLoaded", "state InGame<-PreGame",
                                     "action StartGame", "state Win<-InGame", "action Save", "action WinGame"}));
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Start Level Level 1"));
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Win Level Level 1"));
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 2);
  EXPECT_EQ(WarningCount(), 0);
}

TEST_F(GameLifecycle, LoseRoad) {
  GameManager& game = Play();
  game.StartGame();
  game.Lose();
  EXPECT_EQ(game.CurrentState(), GameState::Lose);
  EXPECT_EQ(recorder.heard.back(), "action LoseGame");
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Lose Level Level 1"));
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 1);
}

// Each operation in a state its guard refuses: its warning, nothing else.
TEST_F(GameLifecycle, GuardsRefuseWithTheirWarning) {
  const std::string start = "Can't Start, the game has already been started || Lost || Won";
  const std::string win = "Can't Win, the game hasn't started yet || Lost";
  const std::string lose = "Can't Lose, the game hasn't started yet || Won";
  struct Case {
    std::vector<void (GameManager::*)()> before;
    void (GameManager::*refused)();
    std::string warning;
  };
  const std::vector<Case> cases = {
      {{}, &GameManager::WinGame, win},
      {{}, &GameManager::Lose, lose},
      {{&GameManager::StartGame}, &GameManager::StartGame, start},
      {{&GameManager::StartGame, &GameManager::Lose}, &GameManager::WinGame, win},
      {{&GameManager::StartGame, &GameManager::WinGame}, &GameManager::Lose, lose},
      {{&GameManager::StartGame, &GameManager::WinGame}, &GameManager::StartGame, start},
  };
  for (const Case& c : cases) {
    GameManager& game = Play();
    for (auto step : c.before) (game.*step)();
    const GameState state = game.CurrentState();
    const std::size_t heard = recorder.heard.size();
    const int level = LevelsManager::Instance()->CurrentLevelIndex();
    host.log().Clear();
    (game.*c.refused)();
    EXPECT_TRUE(host.log().Contains(LogLevel::Warning, c.warning)) << c.warning;
    EXPECT_EQ(WarningCount(), 1);
    EXPECT_EQ(game.CurrentState(), state);
    EXPECT_EQ(recorder.heard.size(), heard);
    EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), level);
  }
}

// A win rule met before the start waits for it (once, however often it is
// met) and is taken right after the start's broadcasts; after the result it is
// refused as WinGame refuses it.
TEST_F(GameLifecycle, AWinRequestedBeforeTheStartIsTakenAtTheStart) {
  GameManager& game = Play();
  recorder.heard.clear();
  game.RequestWin();
  game.RequestWin();
  EXPECT_EQ(game.CurrentState(), GameState::PreGame);
  EXPECT_TRUE(game.IsWinWaiting());
  EXPECT_TRUE(recorder.heard.empty());
  EXPECT_EQ(WarningCount(), 0);
  game.StartGame();
  EXPECT_EQ(recorder.heard,
            (Strings{"state InGame<-PreGame", "action StartGame", "state Win<-InGame", "action Save", "action WinGame"}));
  EXPECT_FALSE(game.IsWinWaiting());
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 2);
  game.RequestWin();
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "Can't Win, the game hasn't started yet || Lost"));
  EXPECT_EQ(WarningCount(), 1);

  GameManager& restarted = Play();
  restarted.RestartGame();
  restarted.RequestWin();  // the level is going: nothing waits
  EXPECT_FALSE(restarted.IsWinWaiting());
}

TEST_F(GameLifecycle, PauseSetsTheTimeScaleOnceEachWay) {
  GameManager& game = Play();
  recorder.heard.clear();
  game.UnPause();  // not paused: nothing
  game.Pause();
  game.Pause();
  EXPECT_TRUE(game.IsPaused());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(game.CurrentState(), GameState::PreGame);  // pausing never changes the state
  game.UnPause();
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(recorder.heard, (Strings{"action Pause", "action UnPause"}));
}

TEST_F(GameLifecycle, LosingFocusPausesOnlyAGameInPlay) {
  GameManager& game = Play();
  host.Frames(1);
  Queue(Engine::InputEvent{Engine::InputEvent::Type::FocusLost});
  host.Frames(1);
  EXPECT_FALSE(game.IsPaused());  // PreGame
  game.StartGame();
  game.autoPauseOnLoseFocus = false;
  Queue(Engine::InputEvent{Engine::InputEvent::Type::FocusLost});
  host.Frames(1);
  EXPECT_FALSE(game.IsPaused());
  game.autoPauseOnLoseFocus = true;
  Queue(Engine::InputEvent{Engine::InputEvent::Type::FocusLost});
  host.Frames(1);
  EXPECT_TRUE(game.IsPaused());
  Queue(Engine::InputEvent{Engine::InputEvent::Type::FocusGained});
  host.Frames(1);
  EXPECT_TRUE(game.IsPaused());  // stays paused until un-paused
}

// A paused restart un-pauses first; while the cover rises no result is taken
// and a second restart is ignored; the new scene's game manager starts at
// PreGame with the old scene's last state as its old state.
TEST_F(GameLifecycle, RestartUnPausesThenReloadsAndTakesNoResult) {
  GameManager& game = Play();
  game.StartGame();
  game.Pause();
  recorder.heard.clear();
  Engine::Ref<GameManager> old(&game);
  game.RestartGame();
  EXPECT_EQ(recorder.heard, Strings{"action UnPause"});
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "End Level Level 1"));
  game.WinGame();
  game.RestartGame();
  EXPECT_EQ(game.CurrentState(), GameState::InGame);
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "The game is restarting: the result is not taken"));
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 1);
  host.Frames(2);
  EXPECT_FALSE(old);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameState::PreGame);
  EXPECT_EQ(recorder.heard, (Strings{"action UnPause", "state PreGame<-InGame", "action SceneLoaded"}));
}

// A scene change made while paused by another road leaves the new scene running.
TEST_F(GameLifecycle, ANewSceneRunsEvenIfTheLastWasPaused) {
  GameManager& game = Play();
  game.StartGame();
  game.Pause();
  PressInFrame({Key::LeftShift, Key::R});
  host.Frames(2);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_NE(GameManager::Instance(), &game);
  EXPECT_FALSE(GameManager::Instance()->IsPaused());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameLifecycle, DebugKeysRunOneOperationAFrame) {
  GameManager& game = Play();
  host.Frames(1);
  PressInFrame({Key::S});  // no Left Shift: nothing
  EXPECT_EQ(game.CurrentState(), GameState::PreGame);
  PressInFrame({Key::LeftShift, Key::S, Key::W});  // S wins over W
  EXPECT_EQ(game.CurrentState(), GameState::InGame);
  PressInFrame({Key::LeftShift, Key::W, Key::L});
  EXPECT_EQ(game.CurrentState(), GameState::Win);
  PressInFrame({Key::LeftShift, Key::S, Key::W});  // only StartGame's warning
  EXPECT_EQ(WarningCount(), 1);
}

// A game's rating of its wins, as the game manager's winRating.
class FixedRating : public Engine::Component, public IWinRating {
 public:
  int stars = 1;
  int asked = 0;
  int StarsForWin() override {
    ++asked;
    return stars;
  }
};

TEST_F(GameLifecycle, AWinIsWorthTheStarsOfItsRatingAndTheLevelKeepsItsBest) {
  const auto winWith = [this](int stars) {
    GameManager& game = Play();
    auto* rating = host.Create("Rating")->AddComponent<FixedRating>();
    rating->stars = stars;
    game.winRating = rating;
    game.StartGame();
    game.WinGame();
    game.WinGame();  // refused: asked once
    EXPECT_EQ(rating->asked, 1);
  };
  auto& levels = *LevelsManager::Instance();
  const auto& first = levels.GetAllLevels()->at(0);
  winWith(3);
  EXPECT_EQ(first.LevelStars(), 3);

  levels.OpenCustomLevel(first);  // level 1 again, a worse win
  winWith(2);
  EXPECT_EQ(first.LevelStars(), 3) << "the best is kept";

  winWith(0);  // level 2, rated below one
  EXPECT_EQ(levels.GetAllLevels()->at(1).LevelStars(), 1) << "a win is at least one star";

  GameManager& unrated = Play();  // level 3, no rating
  unrated.StartGame();
  unrated.WinGame();
  EXPECT_EQ(levels.GetAllLevels()->at(2).LevelStars(), 1);
}

}  // namespace
