#pragma once
// A persisted float within [minValue, maxValue] under "SaveItemKeyFloat" + itemID.
#include "Tessel/Modules/SaveValueSystem/TypedSaveValue.hpp"

namespace Tessel::Modules::SaveValueSystem {

class SaveValueFloat : public TypedSaveValue<float> {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float initValue = 1.0f;

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void Describe(Engine::Fields& fields) override;
  void OnLoaded() override { ReportCrossedLimits(minValue, maxValue); }

 protected:
  const char* KeyPrefix() const override { return "SaveItemKeyFloat"; }
  float DefaultValue() const override { return initValue; }
  // A value that is not a number (a damaged store) reads as the default.
  float Limit(float value) const override;
};

}  // namespace Tessel::Modules::SaveValueSystem
