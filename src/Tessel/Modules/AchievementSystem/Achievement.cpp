/*
 * Holds the completion state that concrete achievements share: Setup loads it, Complete sets it
 * and reports it, and SaveChanges writes it back through the virtual Save.
 */
#include "Tessel/Modules/AchievementSystem/Achievement.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementManager.hpp"

namespace Tessel::Modules::AchievementSystem {

void Achievement::Describe(Engine::Fields& fields) {
  fields.Field("achievementName", achievementName, Engine::Names::UniqueId("achievement"));
  fields.Field("description", description);
}

void Achievement::Setup(AchievementManager& achievementManager) {
  _achievementManager = &achievementManager;
  SetIsAchieved(Engine::SaveStore::GetBool(SaveKey(), false));
}

void Achievement::Complete() {
  SetIsAchieved(true);
  // Set before the manager and the event are told, so a save made by one of their handlers already
  // includes this completion.
  _hasChanged = true;
  if (AchievementManager* manager = _achievementManager.Get())
    manager->OnAchievementCompleted(*this);
  else  // nobody to report to; the completion itself still counts and is saved
    Engine::Debug::LogWarning("Achievement " + Engine::Quoted(achievementName) +
                              " completed without an achievement manager that set it up");
  OnAchieved.Invoke();
}

void Achievement::Save() {
  if (_hasChanged) Engine::SaveStore::SetBool(SaveKey(), IsAchieved());
}

void Achievement::SaveChanges() {
  if (!_hasChanged) return;
  // Save leaves the flag set, so an override can still test it after calling the base; it is
  // cleared only once the whole chain has run.
  Save();
  _hasChanged = false;
}

}  // namespace Tessel::Modules::AchievementSystem
