/*
 * Picks one of four level numbers by type and passes it to UpdateValue when the component is
 * enabled. The numbers come from the levels manager, either from the current level or from the
 * continuing count, as they stand or plus one. Without a manager the label is not updated.
 */
#include "Tessel/Modules/LevelsSystem/CurrentLevelDisplay.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/Modules/Shared/SaturatingSum.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::LevelsSystem::CurrentLevelDisplay,
                          "Tessel.Modules.LevelsSystem.CurrentLevelDisplay", 0)

namespace Tessel::Modules::LevelsSystem {

std::string_view ToString(CurrentLevelType type) {
  switch (type) {
    case CurrentLevelType::CurrentLevel: return "CurrentLevel";
    case CurrentLevelType::NextLevel: return "NextLevel";
    case CurrentLevelType::CurrentContinuesLevel: return "CurrentContinuesLevel";
    case CurrentLevelType::NextContinuesLevel: return "NextContinuesLevel";
  }
  // Reached by a value that is no member, such as 2 cast to the type; the switch has no default.
  return "Unknown";
}

std::string CurrentLevelDisplay::GetDisplayName() const { return "LevelDisplay => " + std::string(ToString(type)); }

void CurrentLevelDisplay::Describe(Engine::Fields& fields) {
  BaseDisplay::Describe(fields);
  fields.Field("levelType", type);
}

void CurrentLevelDisplay::OnEnable() {
  LevelsManager* levels = LevelsManager::Instance();
  if (!levels) return;  // no kit: nothing to show
  switch (type) {
    case CurrentLevelType::CurrentLevel: return UpdateValue(levels->GetCurrentLevel().LevelIndex());
    // On level 7 this shows 8. A plain + 1 would be undefined behaviour at the largest int.
    case CurrentLevelType::NextLevel: return UpdateValue(Shared::SaturatingSum(levels->GetCurrentLevel().LevelIndex(), 1));
    case CurrentLevelType::CurrentContinuesLevel: return UpdateValue(levels->CurrentContinuesLevelIndex());
    case CurrentLevelType::NextContinuesLevel: return UpdateValue(Shared::SaturatingSum(levels->CurrentContinuesLevelIndex(), 1));
  }
  // Each case returns, so this line runs only when type matches none of them.
  Engine::Debug::LogError(GetDisplayName() + ": no level number of that type", &GameObject());
}

}  // namespace Tessel::Modules::LevelsSystem
