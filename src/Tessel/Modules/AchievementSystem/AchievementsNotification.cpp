/*
 * Listens to the achievement manager while enabled and passes each completed description to a
 * display function shared by all instances, or to the log when none is set.
 */
#include "Tessel/Modules/AchievementSystem/AchievementsNotification.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Modules/AchievementSystem/Achievement.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AchievementSystem::AchievementsNotification,
                          "Tessel.Modules.AchievementSystem.AchievementsNotification", 0)

namespace Tessel::Modules::AchievementSystem {
namespace {
AchievementsNotification::Show& Shower() {
  static AchievementsNotification::Show show;
  return show;
}
}  // namespace

void AchievementsNotification::SetShow(Show show) { Shower() = std::move(show); }

void AchievementsNotification::OnEnable() {
  // The manager must have been set up by now: if Instance() is null, nothing is subscribed and
  // completions go unannounced until the next enable.
  _manager = AchievementManager::Instance();
  if (_manager) _manager->OnAnyAchievementCompleted.Add(this, &AchievementsNotification::Announce);
}

void AchievementsNotification::OnDisable() {
  // Uses the remembered manager rather than Instance(), which may have changed since, so the
  // removal matches the subscription.
  if (_manager) _manager->OnAnyAchievementCompleted.Remove(this, &AchievementsNotification::Announce);
  _manager = nullptr;
}

void AchievementsNotification::Announce(Achievement& achievement) {
  if (Shower()) Shower()(achievement.Description(), kSeconds);
  else Engine::Debug::Log("Achievement => " + achievement.Description(), &GameObject());
}

}  // namespace Tessel::Modules::AchievementSystem
