#pragma once
// The kit's root object. The first one created becomes the single instance,
// survives every scene load, applies the frame rate and the debug switches,
// resets both broadcasters, loads the "Settings" asset and sets up every
// ISetup module below it (inactive ones too, in hierarchy order). A later
// copy destroys its own object, modules included, and does nothing else.
//
// Afterwards it turns scene loads and focus changes into game actions, saves
// every ISave module when the application loses focus or quits, and with
// DebugControl on reloads the current scene on Left Shift + R.
// Runs before every other component (priority -100).
#include <vector>

#include "Engine/Core/Event.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Data/SceneLoad.hpp"
#include "Tessel/Core/ISave.hpp"
#include "Tessel/Core/ISetup.hpp"

namespace Engine {
class Scene;
}

namespace Tessel::Core {

class TesselSettings;

class TesselManager : public Engine::Component {
 public:
  static constexpr int kPriority = -100;

  int frameRate = 60;
  bool debugMode = true;
  bool debugControl = true;

  // The single root manager; null before the first one is created or once it is gone.
  static TesselManager* Instance();
  // Kit-wide switches, taken from the first root manager's fields at creation;
  // both are on in a debug run of the runtime, whatever the fields say.
  static bool DebugMode();
  static bool DebugControl();

  // Saves every ISave module in hierarchy order, then broadcasts Save.
  void Save();
  // Opens the settings' privacy-policy address in the system browser.
  void OpenPrivacyPolicy();
  // The "Settings" asset, loaded on first need; null (with an error line) when missing.
  TesselSettings* Settings();

  // The modules found at set-up, in set-up and save order.
  std::vector<ISetup*> Setups() const;
  std::vector<ISave*> Saves() const;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnFocusChanged(bool focused) override;
  void OnQuit() override;
  void OnDestroy() override;

 private:
  void SetupKit();
  void OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode);
  void ReloadCurrentScene();

  std::vector<Engine::Ref<ISetup>> _setups;
  std::vector<Engine::Ref<ISave>> _saves;
  TesselSettings* _settings = nullptr;
  Engine::Connection _sceneLoaded;  // while enabled
};

}  // namespace Tessel::Core
