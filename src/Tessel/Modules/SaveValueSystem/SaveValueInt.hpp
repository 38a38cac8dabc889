/*
 * Gives the shared load and save logic an int's key prefix, default and range.
 */
#pragma once
// A persisted int within [min, max] under "SaveItemKeyInt" + itemID.
#include "Tessel/Modules/SaveValueSystem/TypedSaveValue.hpp"

namespace Tessel::Modules::SaveValueSystem {

class SaveValueInt : public TypedSaveValue<int> {
 public:
  int min = 0;
  int max = 10;
  int startValue = 5;

  void Describe(Engine::Fields& fields) override;
  void OnLoaded() override { ReportCrossedLimits(min, max); }

 protected:
  const char* KeyPrefix() const override { return "SaveItemKeyInt"; }
  int DefaultValue() const override { return startValue; }
  // Applies to loaded values and the default as well as to SetValue: with 0 to 10, 12 becomes 10
  // and -3 becomes 0.
  int Limit(int value) const override { return LimitTo(value, min, max); }
};

}  // namespace Tessel::Modules::SaveValueSystem
