/*
 * Binds a float setting's limits and default, and supplies the limiting TypedSaveValue applies on
 * every write.
 */
#include "Tessel/Modules/SaveValueSystem/SaveValueFloat.hpp"

#include <cmath>

#include "Engine/Data/Fields.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::SaveValueSystem::SaveValueFloat,
                      "Tessel.Modules.SaveValueSystem.SaveValueFloat")

namespace Tessel::Modules::SaveValueSystem {

void SaveValueFloat::Describe(Engine::Fields& fields) {
  BaseSaveValue::Describe(fields);
  fields.Field("minValue", minValue);
  fields.Field("maxValue", maxValue);
  fields.Check("maxValue", minValue <= maxValue, "expected maxValue at least minValue");
  fields.Field("initValue", initValue);
}

float SaveValueFloat::Limit(float value) const {
  // NaN compares false with both limits, so LimitTo alone would let it through. The replacement is
  // limited too: initValue 3 within 0 to 1 gives 1.
  return LimitTo(std::isnan(value) ? initValue : value, minValue, maxValue);
}

}  // namespace Tessel::Modules::SaveValueSystem
