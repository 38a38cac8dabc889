/*
 * Brings up a test runtime on a chosen data folder, with the kit's root object built in code and
 * kept inactive. The constructor loads the project settings, starts the host, puts scripted input
 * in place and adds the two managers. Tests then add modules below the root and call Boot, which
 * activates the root and so sets everything up in one go. PressInFrame feeds keys through the
 * scripted input, and the recorder turns state and action broadcasts into text lines once Listen
 * is called.
 */
#include "KitFixture.hpp"

#include <filesystem>

#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Input/Input.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Core/TesselTimeManager.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/Modules/SceneLoaderSystem/SceneLoader.hpp"

namespace KitTest {

using namespace Tessel::Core;

std::string KitData(const std::string& folder) { return (std::filesystem::path(QUENLOCK_TEST_DATA) / folder).string(); }

namespace {
// Starts from the test host's defaults and replaces just the data and save folders.
Engine::RuntimeOptions Options(const std::string& folder, const std::string& saveDir) {
  Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
  options.assetsDir = KitData(folder);
  options.saveDir = saveDir;
  return options;
}

// Project settings are process-wide: load the folder's before the host runs.
bool LoadSettings(const std::string& folder) {
  Engine::DataErrors errors(Engine::ProjectSettingsReader::kFileName);
  return Engine::ProjectSettingsReader::Load(KitData(folder), Engine::ProjectSettings::Current(), errors);
}
}  // namespace

void Recorder::Listen() {
  GameStateEvent::AddListener(this);
  GameActionEvent::AddListener(this);
}

// The broadcasters are given a plain pointer to the recorder, so it has to be taken out before it
// is destroyed. The fixture's destructor calls this even for tests that never called Listen.
void Recorder::Stop() {
  GameStateEvent::RemoveListener(this);
  GameActionEvent::RemoveListener(this);
}

void Recorder::OnGameStateChanged(GameState newState, GameState oldState) {
  heard.push_back("state " + std::string(ToString(newState)) + "<-" + std::string(ToString(oldState)));
}

void Recorder::OnGameAction(GameAction action) { heard.push_back("action " + std::string(ToString(action))); }

// Members are initialised in the order they are declared, so the settings are loaded before the
// host starts. A failed load is reported in the body but does not stop the construction.
KitFixture::KitFixture(const std::string& folder, const std::string& saveDir)
    : settingsLoaded(LoadSettings(folder)), host(Options(folder, saveDir)) {
  EXPECT_TRUE(settingsLoaded);
  auto backend = std::make_unique<Engine::ScriptedInput>();
  // Taken before the move: Input owns the backend from then on, and the fixture only queues events
  // through this pointer.
  _input = backend.get();
  Engine::Input::Current()->SetBackend(std::move(backend));
  _root = host.Create("Tessel");
  // Must come before the components are added, so that they wait for Boot.
  _root->SetActive(false);
  _manager = _root->AddComponent<TesselManager>();
  _root->AddComponent<TesselTimeManager>();
}

KitFixture::~KitFixture() { recorder.Stop(); }

Engine::GameObject& KitFixture::AddModuleObject(const std::string& name, Engine::GameObject* parent) {
  // Without a parent the object goes below the inactive root and waits for Boot with it.
  Engine::GameObject* object = host.Create(name, parent ? parent : _root);
  return *object;
}

void KitFixture::AddStandardModules() {
  AddModule<Tessel::Modules::LevelsSystem::LevelsManager>("LevelsManager");
  AddModule<Tessel::Modules::SceneLoaderSystem::SceneLoader>("SceneLoader");
}

void KitFixture::Boot(bool debugMode, bool debugControl) {
  // Both flags are set before the activation, so they are in place when the managers are set up.
  _manager->debugMode = debugMode;
  _manager->debugControl = debugControl;
  _root->SetActive(true);
}

GameManager& KitFixture::AddGameManager() {
  // Created in the scene rather than below the root, so it does not wait for Boot.
  Engine::GameObject* object = host.Create("GameManager");
  return *object->AddComponent<GameManager>();
}

void KitFixture::PressInFrame(std::initializer_list<Engine::Key> keys) {
  using Type = Engine::InputEvent::Type;
  for (Engine::Key key : keys) {
    Engine::InputEvent down{Type::KeyDown};
    down.key = key;
    _input->Queue(down);
  }
  host.Frames(1);
  // The releases are only queued here and take effect in the next frame the test runs. In two
  // calls in a row, the first call's releases come ahead of the second call's presses.
  for (Engine::Key key : keys) {
    Engine::InputEvent up{Type::KeyUp};
    up.key = key;
    _input->Queue(up);
  }
}

}  // namespace KitTest
