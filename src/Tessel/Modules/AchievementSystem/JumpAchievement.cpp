/*
 * Counts jumps towards a goal and completes through the base class, storing the count only while
 * the goal is still open.
 */
#include "Tessel/Modules/AchievementSystem/JumpAchievement.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Store/SaveStore.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::AchievementSystem::JumpAchievement,
                      "Tessel.Modules.AchievementSystem.JumpAchievement")

namespace Tessel::Modules::AchievementSystem {

void JumpAchievement::Describe(Engine::Fields& fields) {
  Achievement::Describe(fields);
  fields.Field("jumpCount", jumpCount, Engine::Range::AtLeast(0));
}

void JumpAchievement::Setup(AchievementManager& achievementManager) {
  Achievement::Setup(achievementManager);
  // Needs the base Setup first, since that is what loads IsAchieved().
  if (!IsAchieved()) _jumpedCount = Engine::SaveStore::GetInt(JumpCountKey, 0);
}

void JumpAchievement::AddJump() {
  if (IsAchieved()) return;
  if (_jumpedCount < jumpCount) ++_jumpedCount;  // counting past the goal has no use, and could wrap
  // With a goal of 20, the call that moves 19 to 20 completes it; with a goal of 0, the first call
  // does so without counting.
  if (_jumpedCount >= jumpCount) Complete();
  _hasChanged = true;
}

void JumpAchievement::Save() {
  Achievement::Save();
  // The base Save does not clear _hasChanged, so the test still holds here.
  if (_hasChanged && !IsAchieved()) Engine::SaveStore::SetInt(JumpCountKey, _jumpedCount);
}

}  // namespace Tessel::Modules::AchievementSystem
