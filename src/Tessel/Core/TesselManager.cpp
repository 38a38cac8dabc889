/*
 * Boots the kit once, then relays engine callbacks to its modules and listeners. OnCreate claims
 * the instance slot and SetupKit collects the module lists that Save walks later. A duplicate
 * never claims the slot, so the engine callbacks that act for the kit first compare Instance()
 * with this. The debug switches sit in file-level state, which lets the static getters answer
 * without an instance.
 */
#include "Tessel/Core/TesselManager.hpp"

#include <string>

#include "Engine/Core/Application.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Assets.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Store/SaveBatch.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Core/ISceneReload.hpp"
#include "Tessel/Core/InstanceSlot.hpp"
#include "Tessel/Core/TesselSettings.hpp"
#include "Tessel/Core/TesselTimeManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Core::TesselManager, "Tessel.Core.TesselManager",
                          Tessel::Core::TesselManager::kPriority)

namespace Tessel::Core {

namespace {

constexpr const char* kSettingsName = "Settings";
constexpr const char* kSettingsMissing =
    "Settings Not found in resources folder!, please insure you have the Tessel settings in the resources folder";

// Both switches default to off, which is what DebugMode and DebugControl report before a root
// manager exists and after it is destroyed.
struct KitState {
  bool debugMode = false;
  bool debugControl = false;
};

KitState& Kit() {
  static KitState state;
  return state;
}

// Returns a fresh list without the modules destroyed since set-up, in the original order. Callers
// walk this copy, so the member lists may change meanwhile.
template <typename T>
std::vector<T*> Live(const std::vector<Engine::Ref<T>>& refs) {
  std::vector<T*> out;
  for (const auto& ref : refs)
    if (ref) out.push_back(ref.Get());
  return out;
}

}  // namespace

TesselManager* TesselManager::Instance() { return InstanceSlot<TesselManager>::Get(); }
bool TesselManager::DebugMode() { return Kit().debugMode; }
bool TesselManager::DebugControl() { return Kit().debugControl; }

std::vector<ISetup*> TesselManager::Setups() const { return Live(_setups); }
std::vector<ISave*> TesselManager::Saves() const { return Live(_saves); }

void TesselManager::Describe(Engine::Fields& fields) {
  fields.Field("frameRate", frameRate, Engine::Range::Between(1, 1000));
  fields.Field("debugMode", debugMode);
  fields.Field("debugControl", debugControl);
}

void TesselManager::OnCreate() {
  // A root manager of a later-loaded first scene: the kit is already up.
  if (Instance() && Instance() != this) {
    Engine::GameObject::Destroy(&GameObject());
    return;
  }
  // Claimed before SetupKit, so modules can already reach the manager through Instance() inside
  // their Setup.
  InstanceSlot<TesselManager>::Set(this);
  Engine::Runtime::Get().DontDestroyOnLoad(GameObject().Root());
  // Added before SetupKit searches the hierarchy, so that the time manager is found there and set
  // up like any other module.
  if (!GetComponent<TesselTimeManager>()) GameObject().AddComponent<TesselTimeManager>();
  Engine::Time::SetTargetFrameRate(frameRate);
  // A debug run (--debug) turns on what the shipped scenes leave off.
  const bool debugRun = Engine::Runtime::Get().Options().debug;
  // A debug run can only turn a switch on: a false field with --debug gives true, and a true field
  // stays true without it. The fields themselves are left unchanged.
  Kit().debugMode = debugMode || debugRun;
  Kit().debugControl = debugControl || debugRun;
  SetupKit();
}

void TesselManager::SetupKit() {
  // The broadcasters are emptied before any Setup runs; doing it later would drop listeners that
  // modules register during their set-up.
  GameStateEvent::Reset();
  GameActionEvent::Reset();
  _settings = Engine::Assets::Load<TesselSettings>(kSettingsName);
  // A missing asset is logged but does not stop the boot, so modules must cope with Settings()
  // returning null.
  if (!_settings) Engine::Debug::LogError(kSettingsMissing);
  // Both lists are complete before the first Setup call, so a module that another one adds during
  // its Setup is neither set up nor saved from here.
  for (ISetup* setup : GameObject().GetComponentsInChildren<ISetup>(true)) _setups.emplace_back(setup);
  for (ISave* save : GameObject().GetComponentsInChildren<ISave>(true)) _saves.emplace_back(save);
  for (ISetup* setup : Setups()) setup->Setup(*this);
}

// The switches belong to the live kit: a later runtime starts without them.
void TesselManager::OnDestroy() {
  // Without this check, a duplicate being destroyed would clear the slot and the switches of the
  // live manager.
  if (Instance() != this) return;
  InstanceSlot<TesselManager>::Set(nullptr);
  Kit() = KitState{};
}

void TesselManager::OnEnable() {
  // Keeps a duplicate from subscribing, which would broadcast SceneLoaded twice for one load.
  if (Instance() != this) return;
  if (auto* scenes = Engine::Runtime::CurrentSystem<Engine::SceneManager>())
    _sceneLoaded = scenes->OnSceneLoaded.Connect(this, &TesselManager::OnSceneLoaded);
}

void TesselManager::OnDisable() { _sceneLoaded.Disconnect(); }

void TesselManager::OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode) {
  if (DebugMode())
    Engine::Debug::Log("On Scene Loaded <color=White>" + scene.Name() + "</color> load mode => " +
                       Engine::ToString(mode));
  GameActionEvent::Trigger(GameAction::SceneLoaded, false);
}

// A failed load is tried again on each call, so every call logs the error until the asset is
// found.
TesselSettings* TesselManager::Settings() {
  if (!_settings) _settings = Engine::Assets::Load<TesselSettings>(kSettingsName);
  if (!_settings) Engine::Debug::LogError(kSettingsMissing);
  return _settings;
}

void TesselManager::Save() {
  if (DebugMode()) Engine::Debug::Log("<color=White>Save</color>");
  {
    // The inner block ends the batch before the Save action goes out, so listeners of that action
    // run outside the transaction.
    Engine::SaveBatch batch;  // one transaction for every module's writes
    for (ISave* save : Saves()) save->Save();
  }
  GameActionEvent::Trigger(GameAction::Save);
}

void TesselManager::OpenPrivacyPolicy() {
  if (TesselSettings* settings = Settings()) Engine::Application::OpenURL(settings->PrivacyPolicy());
}

void TesselManager::OnFocusChanged(bool focused) {
  if (Instance() != this) return;
  if (focused) {
    GameActionEvent::Trigger(GameAction::RegainFocus, false);
    return;
  }
  // Broadcast before saving, so whatever listeners change in response to the lost focus is still
  // included in the save.
  GameActionEvent::Trigger(GameAction::LostFocus, false);
  Save();
}

void TesselManager::OnQuit() {
  if (Instance() == this) Save();
}

void TesselManager::OnUpdate() {
  if (Instance() != this || !DebugControl()) return;
  // Shift may be held, but R counts only on the frame it goes down, giving one reload per press.
  if (Engine::Input::GetKey(Engine::Key::LeftShift) && Engine::Input::GetKeyDown(Engine::Key::R)) ReloadCurrentScene();
}

// The action is broadcast even when there is no scene loader, so hearing it does not prove that a
// reload was started.
void TesselManager::ReloadCurrentScene() {
  if (ISceneReload* loader = ISceneReload::Instance()) loader->ReloadCurrentScene();
  GameActionEvent::Trigger(GameAction::ReloadCurrentScene);
}

}  // namespace Tessel::Core
