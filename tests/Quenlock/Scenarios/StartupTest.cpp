// The real first scenes of assets/: the game starts on Splash and arrives in
// Game with one kit set up in hierarchy order; the first scene loaded again
// changes nothing; focus loss and quit save; a won level survives a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "Engine/Core/Application.hpp"
#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/GameBoot.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "FreshBroadcasters.hpp"
#include "ProjectSettingsGuard.hpp"
#include "TempFolder.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Core/IGameActionListener.hpp"
#include "Tessel/Core/TesselManager.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/UI/DebugControlOnly.hpp"
#include "TestHost.hpp"

namespace {

using namespace Tessel::Core;
using Engine::InputEvent;
using Engine::Key;
using Engine::LogLevel;
using Tessel::Modules::LevelsSystem::LevelsManager;
using Type = InputEvent::Type;

// Records the names of the game actions in the order they are broadcast, so a test can compare the
// whole sequence. The broadcaster is given a bare pointer to a local object, so the tests remove
// the listener before it goes out of scope.
struct ActionLog : IGameActionListener {
  void OnGameAction(GameAction action) override { heard.emplace_back(ToString(action)); }
  std::vector<std::string> heard;
};

// One run of the game on the project's assets, with scripted input; a debug
// run (--debug) unless told otherwise.
class GameRun {
 public:
  explicit GameRun(const std::string& saveDir = ":memory:", bool debug = true) : host(Options(saveDir, debug)) {
    auto backend = std::make_unique<Engine::ScriptedInput>();
    input = backend.get();
    Engine::Input::Current()->SetBackend(std::move(backend));
  }
  static Engine::RuntimeOptions Options(const std::string& saveDir, bool debug) {
    Engine::RuntimeOptions options = Engine::Testing::TestHost::GameOptions();
    options.saveDir = saveDir;
    options.debug = debug;
    return options;
  }
  // Boots build scene 0 and runs until the Game scene is active.
  bool StartToGame() {
    if (!Engine::GameBoot::LoadFirstScenes()) return false;
    for (int i = 0; i < 10 && ActiveScene() != "Game"; ++i) host.Frames(1);
    return ActiveScene() == "Game";
  }
  std::string ActiveScene() { return host.runtime().ActiveScene().Name(); }
  void Send(Type type, Key key = Key::Unknown) {
    InputEvent event{type};
    event.key = key;
    input->Queue(event);
  }
  void DebugKey(Key key) {
    Send(Type::KeyDown, Key::LeftShift);
    Send(Type::KeyDown, key);
    host.Frames(1);
    Send(Type::KeyUp, key);
    Send(Type::KeyUp, Key::LeftShift);
    host.Frames(1);
  }

  Engine::Testing::TestHost host;
  Tessel::Testing::FreshBroadcasters broadcasters;
  // Not owned: the input system holds the backend.
  Engine::ScriptedInput* input = nullptr;
};

class RealScenes : public ::testing::Test {
 protected:
  RealScenes() {
    Engine::DataErrors errors(Engine::ProjectSettingsReader::kFileName);
    EXPECT_TRUE(Engine::ProjectSettingsReader::Load(QUENLOCK_ASSETS_DIR, Engine::ProjectSettings::Current(), errors));
  }
  Engine::Testing::ProjectSettingsGuard settings;
};

std::vector<std::string> SetupNames(const TesselManager& manager) {
  std::vector<std::string> names;
  // Each setup must also be a Component, since the cast crosses from the interface to that base to
  // reach the type name.
  for (ISetup* setup : manager.Setups())
    names.push_back(dynamic_cast<Engine::Component*>(setup)->TypeName());
  return names;
}

TEST_F(RealScenes, StartOnSplashAndArriveInGameWithOneKit) {
  GameRun run;
  ASSERT_TRUE(Engine::GameBoot::LoadFirstScenes());
  EXPECT_EQ(run.ActiveScene(), "Splash");
  ASSERT_TRUE(run.StartToGame());
  EXPECT_EQ(run.host.runtime().FindAll<TesselManager>(true).size(), 1u);
  ASSERT_NE(TesselManager::Instance(), nullptr);
  const std::vector<std::string> order = {"Tessel.Core.TesselTimeManager",
                                          "Tessel.Modules.SaveValueSystem.SaveValueManager",
                                          "Tessel.Modules.LevelsSystem.LevelsManager",
                                          "Tessel.Modules.SceneLoaderSystem.SceneLoader",
                                          "Tessel.Modules.WalletSystem.WalletsManager",
                                          "Tessel.Modules.ScoreSystem.ScoreManager",
                                          "Tessel.Modules.AchievementSystem.AchievementManager",
                                          "Tessel.Modules.SoundSystem.SoundManager",
                                          "Tessel.Modules.ColorSystem.ColorManager",
                                          "Tessel.Modules.ShopSystem.ShopManager",
                                          "Tessel.Modules.NotificationSystem.NotificationManager",
                                          "Tessel.Modules.AskSystem.AskManager",
                                          "Tessel.Modules.AnalyticsSystem.AnalyticsManager"};
  EXPECT_EQ(SetupNames(*TesselManager::Instance()), order);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameState::PreGame);
  EXPECT_TRUE(run.host.log().Contains("On Scene Loaded <color=White>Game</color> load mode => Single"));
  EXPECT_EQ(run.host.log().Count(LogLevel::Error), 0);
  EXPECT_EQ(run.host.log().Count(LogLevel::Warning), 0);
}

// The shipped scenes leave the test tools off: no kit lines, no debug keys.
// A debug run turns both switches on.
TEST_F(RealScenes, OnlyADebugRunHasTheDebugSwitchesAndKeys) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "--debug" : "shipped");
    GameRun run(":memory:", debug);
    ASSERT_TRUE(run.StartToGame());
    EXPECT_EQ(TesselManager::DebugMode(), debug);
    EXPECT_EQ(TesselManager::DebugControl(), debug);
    EXPECT_EQ(run.host.log().Contains("On Scene Loaded <color=White>Game</color> load mode => Single"), debug);
    EXPECT_EQ(run.host.runtime().FindAll<Tessel::UI::DebugControlOnly>().size(), debug ? 1u : 0u) << "the wrench";
    run.DebugKey(Key::S);
    EXPECT_EQ(GameManager::Instance()->CurrentState(), debug ? GameState::InGame : GameState::PreGame);
  }
}

TEST_F(RealScenes, TheFirstSceneAgainChangesNothing) {
  GameRun run;
  ASSERT_TRUE(run.StartToGame());
  TesselManager* kit = TesselManager::Instance();
  run.DebugKey(Key::S);
  run.DebugKey(Key::W);  // level 2, not saved yet: a second set-up would read level 1 again
  // Listens only after the win, so the list holds just what the reload broadcasts: one SceneLoaded
  // for Splash and one for Game.
  ActionLog actions;
  GameActionEvent::AddListener(&actions);
  ASSERT_TRUE(run.StartToGame());  // Splash again, then Game again
  EXPECT_EQ(TesselManager::Instance(), kit);
  EXPECT_EQ(run.host.runtime().FindAll<TesselManager>(true).size(), 1u);
  EXPECT_EQ(run.host.runtime().FindAll<LevelsManager>(true).size(), 1u);
  EXPECT_TRUE(GameActionEvent::HasListener(&actions));  // the broadcasters were not reset
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 2);
  EXPECT_EQ(actions.heard, (std::vector<std::string>{"SceneLoaded", "SceneLoaded"}));
  GameActionEvent::RemoveListener(&actions);
}

TEST_F(RealScenes, LosingFocusBroadcastsAndThenSaves) {
  GameRun run;
  ASSERT_TRUE(run.StartToGame());
  ActionLog actions;
  GameActionEvent::AddListener(&actions);
  // The fallback -1 shows that the key is not stored yet, so the 1 read later was written by the
  // focus loss.
  EXPECT_EQ(Engine::SaveStore::GetInt(LevelsManager::CurrentLevelKey, -1), -1);
  run.Send(Type::FocusLost);
  run.host.Frames(1);
  EXPECT_EQ(actions.heard, (std::vector<std::string>{"LostFocus", "Save"}));
  EXPECT_EQ(Engine::SaveStore::GetInt(LevelsManager::CurrentLevelKey, -1), 1);
  GameActionEvent::RemoveListener(&actions);
}

// A win through the debug keys, a quit, and the next run on the same save
// folder starts on the next level.
TEST_F(RealScenes, AWonLevelSurvivesARestart) {
  // Declared outside the inner block so that the folder outlives both runs.
  Engine::Testing::TempFolder save;
  {
    // The block ends the first run before the second opens the same folder.
    GameRun first(save.Path().string());
    ASSERT_TRUE(first.StartToGame());
    first.DebugKey(Key::S);
    first.DebugKey(Key::W);
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameState::Win);
    EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 2);
    // No focus is lost in this run, so the save comes from the quit.
    first.Send(Type::Quit);
    first.host.Frames(1);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_TRUE(first.host.log().Contains("<color=White>Save</color>"));
  }
  GameRun second(save.Path().string());
  ASSERT_TRUE(second.StartToGame());
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 2);
  EXPECT_EQ(LevelsManager::Instance()->CurrentContinuesLevelIndex(), 2);
}

// A damaged save file never stops the game: it starts from the defaults with
// one error line, and the file is moved aside.
TEST_F(RealScenes, ACorruptSaveFileStartsFromTheDefaults) {
  Engine::Testing::TempFolder save;
  {
    // The inner block closes the stream, so the bytes are on disk before the game opens the file.
    std::ofstream file(save.File("save.sqlite"), std::ios::binary);
    // An SQLite file starts with a fixed header text; 4096 equal bytes cannot match it.
    file << std::string(4096, '\x5a');
  }
  GameRun run(save.Path().string());
  ASSERT_TRUE(run.StartToGame());
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 1);
  EXPECT_EQ(run.host.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(run.host.log().Contains(LogLevel::Error, "moved it to"));
}

}  // namespace
