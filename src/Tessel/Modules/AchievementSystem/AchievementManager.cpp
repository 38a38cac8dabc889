/*
 * Connects the achievements in its list to the rest of the kit. Setup publishes this manager as
 * the instance and hands itself to each achievement, Save passes on to their SaveChanges, and
 * completions come back through OnAchievementCompleted. Empty list entries are skipped.
 */
#include "Tessel/Modules/AchievementSystem/AchievementManager.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Modules/AchievementSystem/Achievement.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AchievementSystem::AchievementManager,
                          "Tessel.Modules.AchievementSystem.AchievementManager", 0)

namespace Tessel::Modules::AchievementSystem {
namespace {
Engine::Ref<AchievementManager>& Current() {
  static Engine::Ref<AchievementManager> instance;
  return instance;
}
}  // namespace

AchievementManager* AchievementManager::Instance() { return Current().Get(); }

void AchievementManager::Describe(Engine::Fields& fields) { fields.Field("allAchievements", allAchievements, Engine::ListRule{.distinct = true, .noNull = true}); }

void AchievementManager::Setup(Core::TesselManager&) {
  // Published before the loop, so Instance() already answers while achievements set themselves up;
  // a later Setup of another manager replaces it.
  Current() = this;
  for (auto& achievement : allAchievements)
    if (achievement) achievement->Setup(*this);
}

void AchievementManager::Save() {
  for (auto& achievement : allAchievements)
    if (achievement) achievement->SaveChanges();
}

// Runs inside Achievement::Complete, when IsAchieved() is already true but OnAchieved has not been
// raised yet.
void AchievementManager::OnAchievementCompleted(Achievement& achievement) {
  Engine::Debug::Log("Complete " + achievement.AchievementName(), &GameObject());
  OnAnyAchievementCompleted.Invoke(achievement);
}

}  // namespace Tessel::Modules::AchievementSystem
