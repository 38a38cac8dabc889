#pragma once
// A runtime on tests/data/kit with the kit's root object built in code:
// TesselManager and TesselTimeManager on the root, modules added below it in
// the order the test asks, all set up when the test calls Boot(). Scripted
// input for the debug keys and focus, and a recorder of every broadcast.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Input/Key.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "FreshBroadcasters.hpp"
#include "ProjectSettingsGuard.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/IGameActionListener.hpp"
#include "Tessel/Core/IGameStateListener.hpp"
#include "Tessel/Core/TesselManager.hpp"
#include "TestHost.hpp"

namespace KitTest {

std::string KitData(const std::string& folder = "kit");

// Writes "state InGame<-PreGame" and "action Pause" lines, in broadcast order.
class Recorder : public Tessel::Core::IGameStateListener, public Tessel::Core::IGameActionListener {
 public:
  void Listen();  // registers with both broadcasters
  void Stop();
  void OnGameStateChanged(Tessel::Core::GameState newState, Tessel::Core::GameState oldState) override;
  void OnGameAction(Tessel::Core::GameAction action) override;
  std::vector<std::string> heard;
};

class KitFixture : public ::testing::Test {
 protected:
  explicit KitFixture(const std::string& folder = "kit", const std::string& saveDir = ":memory:");
  ~KitFixture() override;

  // The root's object, inactive until Boot().
  Engine::GameObject& Root() { return *_root; }
  Tessel::Core::TesselManager& Manager() { return *_manager; }
  Engine::GameObject& AddModuleObject(const std::string& name, Engine::GameObject* parent = nullptr);
  template <typename T>
  T& AddModule(const std::string& name, Engine::GameObject* parent = nullptr) {
    return *AddModuleObject(name, parent).AddComponent<T>();
  }
  // Adds the three modules every game scene relies on: levels, scene loader (no cover).
  void AddStandardModules();
  void Boot(bool debugMode = true, bool debugControl = true);
  // A game manager in the active scene, created at once.
  Tessel::Core::GameManager& AddGameManager();

  // Keys held for one frame (down at its start, up at the next frame's start).
  void PressInFrame(std::initializer_list<Engine::Key> keys);
  void Queue(Engine::InputEvent event) { _input->Queue(event); }

  Engine::Testing::ProjectSettingsGuard settings;  // first: the fixture loads its folder's
  bool settingsLoaded;                             // before the host: the runtime reads them
  Engine::Testing::TestHost host;
  Tessel::Testing::FreshBroadcasters broadcasters;  // no remembered state of another test
  Recorder recorder;

 private:
  Engine::GameObject* _root = nullptr;
  Tessel::Core::TesselManager* _manager = nullptr;
  Engine::ScriptedInput* _input = nullptr;
};

}  // namespace KitTest
