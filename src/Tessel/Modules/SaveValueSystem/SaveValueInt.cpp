/*
 * Registers the int setting and adds its limits and start value to the shared identity fields.
 */
#include "Tessel/Modules/SaveValueSystem/SaveValueInt.hpp"

#include "Engine/Data/Fields.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::SaveValueSystem::SaveValueInt, "Tessel.Modules.SaveValueSystem.SaveValueInt")

namespace Tessel::Modules::SaveValueSystem {

void SaveValueInt::Describe(Engine::Fields& fields) {
  BaseSaveValue::Describe(fields);
  fields.Field("min", min);
  fields.Field("max", max);
  // Comes after both limits are bound; equal limits pass, so 3 and 3 is accepted.
  fields.Check("max", min <= max, "expected max at least min");
  fields.Field("startValue", startValue);
}

}  // namespace Tessel::Modules::SaveValueSystem
