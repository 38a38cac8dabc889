#pragma once
// The real game on the project's assets, one run of the program at a time on
// the test's save folder, driven by input scripts as a player's taps and
// drags reach it on the 540 x 960 headless screen (y up).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/GameBoot.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Input/InputScript.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "ProjectSettingsGuard.hpp"
#include "TempFolder.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/UI/MenuSystem/MenuManager.hpp"
#include "TestHost.hpp"

namespace Scenarios {

using Tessel::Core::GameManager;
using Tessel::Core::GameState;
using Tessel::UI::MenuSystem::Menu;
using Tessel::UI::MenuSystem::MenuManager;

// Buttons that several scenarios press, by their names in the Game scene's UI.
inline constexpr const char* kShopButton = "Screens Buttons/Shop";
inline constexpr const char* kLevelsButton = "Screens Buttons/Levels";
inline constexpr const char* kToolsButton = "Debug Toggle/Open";
inline constexpr const char* kToolQuestion = "Debug/Card/Question";
inline constexpr const char* kSecondShopTile = "Shop Slot[2]";
inline constexpr const char* kPauseButton = "Game/Pause Button";

// The debug key that starts the waiting level (Left Shift + S), then `settle` frames.
inline std::string DebugStart(int settle) {
  return "key down LeftShift\nkey press S\nwait 2\nkey up LeftShift\nwait " + std::to_string(settle) + "\n";
}

// A tap on the UI object of that name or path, then a frame.
inline std::string Tap(const char* button) { return std::string("tap ") + button + "\nwait 1\n"; }

class GameSession : public ::testing::Test {
 protected:
  GameSession() { Launch(); }
  ~GameSession() override { Quit(); }
  // One run of the program on the test's save folder; a debug run (--debug)
  // unless told otherwise, as the scenarios use the debug keys and card.
  // A seed alone would read as the debug switch: name both.
  void Launch(std::uint32_t seed) = delete;
  void Launch(bool debug = true, std::uint32_t seed = Engine::Testing::TestHost::DefaultOptions().seed) {
    Engine::RuntimeOptions options = Options(saves.Path().string(), debug);
    options.seed = seed;
    runtime = std::make_unique<Engine::Testing::TestHost>(options);
    auto backend = std::make_unique<Engine::ScriptedInput>();
    input = backend.get();
    Engine::Input::Current()->SetBackend(std::move(backend));
  }
  void Quit() {
    runtime.reset();
    Tessel::Core::GameStateEvent::Reset();
    Tessel::Core::GameActionEvent::Reset();
  }
  static Engine::RuntimeOptions Options(const std::string& saveDir, bool debug) {
    Engine::RuntimeOptions options = Engine::Testing::TestHost::GameOptions();
    options.saveDir = saveDir;
    options.debug = debug;
    return options;
  }

  bool StartToGame() {
    if (!Engine::GameBoot::LoadFirstScenes()) return false;
    for (int i = 0; i < 20 && host().runtime().ActiveScene().Name() != "Game"; ++i) host().Frames(1);
    host().Frames(30);  // the loading cover goes
    return host().runtime().ActiveScene().Name() == "Game";
  }
  // Runs the script to its end.
  void Play(const std::string& script) {
    std::vector<Engine::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(Engine::InputScript::TryParse(script, steps, error)) << error;
    input->Append(std::move(steps));
    for (int i = 0; i < 600 && !input->Finished(); ++i) host().Frames(1);
  }
  bool IsOpen(const char* name) {
    Menu* menu = nullptr;
    return MenuManager::Instance() && MenuManager::Instance()->TryGetMenu(name, menu) && menu->IsOpen() &&
           menu->GameObject().ActiveInHierarchy();
  }
  GameState State() { return GameManager::Instance()->CurrentState(); }
  // The first T on the menu of that name, or below it; null without one.
  template <typename T>
  T* On(const char* menuName) {
    Menu* menu = nullptr;
    if (!MenuManager::Instance()->TryGetMenu(menuName, menu)) return nullptr;
    return menu->GameObject().GetComponentInChildren<T>(true);
  }

  Engine::Testing::ProjectSettingsGuard settings;
  Engine::Testing::TempFolder saves;
  std::unique_ptr<Engine::Testing::TestHost> runtime;
  Engine::Testing::TestHost& host() { return *runtime; }
  Engine::ScriptedInput* input = nullptr;
};

}  // namespace Scenarios
