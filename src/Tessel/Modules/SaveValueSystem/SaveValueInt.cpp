#include "Tessel/Modules/SaveValueSystem/SaveValueInt.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::SaveValueSystem::SaveValueInt, "Tessel.Modules.SaveValueSystem.SaveValueInt")

namespace Tessel::Modules::SaveValueSystem {

void SaveValueInt::Describe(Engine::Fields& fields) {
  BaseSaveValue::Describe(fields);
  fields.Field("min", min);
  fields.Field("max", max);
  fields.Field("startValue", startValue);
}

void SaveValueInt::OnLoaded() {
  if (min > max)
    Engine::Debug::LogError("SaveValueInt " + Name() + ": min " + std::to_string(min) + " is above max " +
                            std::to_string(max));
}

}  // namespace Tessel::Modules::SaveValueSystem
