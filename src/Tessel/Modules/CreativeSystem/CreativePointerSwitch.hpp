#pragma once
// Shows the creative pointer only while a saved setting is on (off by default:
// players never see it unless they switch it on to record a video). Sits on an
// object that stays active and follows the setting while enabled.
#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Modules/SaveValueSystem/SaveValueBool.hpp"

namespace Tessel::Modules::CreativeSystem {

class CreativePointerSwitch : public Engine::Component {
 public:
  Engine::AssetRef<SaveValueSystem::SaveValueBool> saveValue;
  Engine::Ref<Engine::GameObject> pointerObject;  // the object holding the CreativePointer

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool on);
};

}  // namespace Tessel::Modules::CreativeSystem
