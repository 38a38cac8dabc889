/*
 * Passes set-up and save on to the listed values in list order, skipping empty references.
 */
#include "Tessel/Modules/SaveValueSystem/SaveValueManager.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::SaveValueSystem::SaveValueManager,
                          "Tessel.Modules.SaveValueSystem.SaveValueManager", 0)

namespace Tessel::Modules::SaveValueSystem {

// A value listed twice would be loaded and announced twice at set-up.
void SaveValueManager::Describe(Engine::Fields& fields) { fields.Field("saveValues", saveValues, Engine::ListRule{.distinct = true, .noNull = true}); }

void SaveValueManager::Setup(Core::TesselManager&) {
  // Typed values announce as they load, so listeners of an earlier value run before later ones are
  // loaded.
  for (auto& value : saveValues)
    if (value) value->Setup();
}

void SaveValueManager::Save() {
  for (auto& value : saveValues)
    if (value) value->Save();
}

}  // namespace Tessel::Modules::SaveValueSystem
