#pragma once
// A switch bound to a saved bool: it shows the saved value each time it is
// enabled (writing it again, so the value counts as changed) and writes every
// flip to the saved value; a change of the saved value from elsewhere moves
// the handle.
#include "Engine/Data/Asset.hpp"
#include "Tessel/Modules/SaveValueSystem/SaveValueBool.hpp"
#include "Tessel/UI/Switcher.hpp"

namespace Tessel::UI {

class SaveValueSwitcher : public Switcher {
 public:
  Engine::AssetRef<Modules::SaveValueSystem::SaveValueBool> saveValueBool;

  void SetValue(bool newValue, bool force = false) override;
  void Describe(Engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Ignores value: shows the saved bool's current value at once.
  void Setup(bool value) override;

 private:
  void OnSaveValueChanged(bool newValue);
};

}  // namespace Tessel::UI
