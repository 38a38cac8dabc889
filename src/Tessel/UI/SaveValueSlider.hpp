#pragma once
// A slider bound to a saved float: its range is the saved value's, it shows
// the saved value each time it is enabled and writes every change to it.
#include "Engine/Data/Asset.hpp"
#include "Tessel/Modules/SaveValueSystem/SaveValueFloat.hpp"
#include "Tessel/UI/TesselSlider.hpp"

namespace Tessel::UI {

class SaveValueSlider : public TesselSlider {
 public:
  Engine::AssetRef<Modules::SaveValueSystem::SaveValueFloat> saveValueFloat;

  void Describe(Engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void UpdateValue(float newValue) override;
};

}  // namespace Tessel::UI
