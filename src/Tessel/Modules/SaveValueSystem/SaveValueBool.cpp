/*
 * Registers the bool asset and adds its default to the base fields; the default counts when the
 * store has no value.
 */
#include "Tessel/Modules/SaveValueSystem/SaveValueBool.hpp"

#include "Engine/Data/Fields.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::SaveValueSystem::SaveValueBool, "Tessel.Modules.SaveValueSystem.SaveValueBool")

namespace Tessel::Modules::SaveValueSystem {

void SaveValueBool::Describe(Engine::Fields& fields) {
  BaseSaveValue::Describe(fields);
  fields.Field("initValue", initValue);
}

}  // namespace Tessel::Modules::SaveValueSystem
