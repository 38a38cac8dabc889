/*
 * Supplies the key prefix and default for the shared load and save logic.
 */
#pragma once
// A persisted bool under "SaveItemKeyBool" + itemID.
#include "Tessel/Modules/SaveValueSystem/TypedSaveValue.hpp"

namespace Tessel::Modules::SaveValueSystem {

class SaveValueBool : public TypedSaveValue<bool> {
 public:
  bool initValue = true;

  // Goes through SetValue, so listeners are told and the value is marked for saving.
  void Toggle() { SetValue(!CurrentValue()); }
  void Describe(Engine::Fields& fields) override;

 protected:
  // Changing this loses touch with values already stored.
  const char* KeyPrefix() const override { return "SaveItemKeyBool"; }
  bool DefaultValue() const override { return initValue; }
};

}  // namespace Tessel::Modules::SaveValueSystem
