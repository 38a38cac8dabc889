/*
 * Counts won levels towards a goal and carries the count between runs in the save store: Setup
 * reads it, OnLevelWon raises it and Save writes it.
 */
#include "Quenlock/Core/WinsAchievement.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Modules/Shared/SaturatingSum.hpp"

ENGINE_REGISTER_ASSET(Quenlock::Core::WinsAchievement, "Quenlock.Core.WinsAchievement")

namespace Quenlock::Core {

void WinsAchievement::Describe(Engine::Fields& fields) {
  PlayAchievement::Describe(fields);
  fields.Field("winsNeeded", winsNeeded, Engine::Range::AtLeast(1));
}

void WinsAchievement::Setup(Tessel::Modules::AchievementSystem::AchievementManager& achievementManager) {
  PlayAchievement::Setup(achievementManager);
  // Asked after the base setup; an achievement already reached starts from 0 and ignores its saved
  // count.
  _winsCounted = IsAchieved() ? 0 : Engine::SaveStore::GetInt(ProgressSaveKey(), 0);
}

void WinsAchievement::OnLevelWon() {
  if (IsAchieved()) return;
  _winsCounted = Tessel::Modules::Shared::SaturatingSum(_winsCounted, 1);
  _hasChanged = true;
  if (_winsCounted >= winsNeeded) Complete();
}

void WinsAchievement::Save() {
  PlayAchievement::Save();
  // Once the goal is reached the count is no longer written.
  if (_hasChanged && !IsAchieved()) Engine::SaveStore::SetInt(ProgressSaveKey(), _winsCounted);
}

}  // namespace Quenlock::Core
