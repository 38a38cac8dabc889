/*
 * Enters its achievements in the achievement manager, then passes on to them what happens in the
 * level. Starts and wins come from game state changes, lost balls and picture progress from the
 * events of their managers, and the number of balls from a check in each update. All but starts
 * and wins go through InPlay, which lets them pass only while the state is InGame.
 */
#include "Quenlock/Core/AchievementTracker.hpp"

#include <algorithm>
#include <utility>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/Core/PlayAchievement.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Core::AchievementTracker, "Quenlock.Core.AchievementTracker", 0)

namespace Quenlock::Core {

using Tessel::Core::GameState;

void AchievementTracker::Describe(Engine::Fields& fields) { fields.Field("achievements", achievements, Engine::ListRule{.distinct = true, .noNull = true}); }

void AchievementTracker::OnCreate() {
  auto* manager = Tessel::Modules::AchievementSystem::AchievementManager::Instance();
  // Without a manager nothing is registered, yet the achievements are still told of play.
  if (!manager) return;
  for (const Engine::AssetRef<PlayAchievement>& achievement : achievements) {
    if (!achievement) continue;
    const auto& listed = manager->allAchievements;
    const auto same = [&](const auto& other) { return other.Get() == achievement.Get(); };
    // An asset the manager already lists is passed over, so it gets neither a second entry nor a
    // second Setup.
    if (std::find_if(listed.begin(), listed.end(), same) != listed.end()) continue;
    manager->allAchievements.emplace_back(achievement.Get());
    achievement->Setup(*manager);
  }
}

template <typename F>
void AchievementTracker::ForEach(F&& tell) {
  for (const Engine::AssetRef<PlayAchievement>& achievement : achievements)
    if (achievement) tell(*achievement);
}

// The gate for events that count only during play; outside it the call is dropped, not kept for
// later.
template <typename F>
void AchievementTracker::InPlay(F&& tell) {
  if (_inPlay) ForEach(std::forward<F>(tell));
}

void AchievementTracker::OnEnable() { Tessel::Core::GameStateEvent::AddListener(this); }

void AchievementTracker::OnDisable() {
  Tessel::Core::GameStateEvent::RemoveListener(this);
  // Undoes what OnStart added; either manager may be gone by now, so each is looked up again and
  // tested.
  if (auto* balls = BallSystem::BallManager::Instance()) balls->OnBallLost.Remove(this, &AchievementTracker::OnBallLost);
  if (auto* pictures = DestructibleSystem::DestructibleManager::Instance())
    pictures->OnProgressionRatioChanged.Remove(this, &AchievementTracker::OnPictureDestroyed);
}

// The managers exist once the scene has been made.
void AchievementTracker::OnStart() {
  if (auto* balls = BallSystem::BallManager::Instance()) balls->OnBallLost.Add(this, &AchievementTracker::OnBallLost);
  if (auto* pictures = DestructibleSystem::DestructibleManager::Instance())
    pictures->OnProgressionRatioChanged.Add(this, &AchievementTracker::OnPictureDestroyed);
}

void AchievementTracker::OnGameStateChanged(GameState newState, GameState) {
  // Set before the achievements are told, so anything OnLevelStarted sets off already counts as in
  // play.
  _inPlay = newState == GameState::InGame;
  if (newState == GameState::InGame) ForEach([](PlayAchievement& a) { a.OnLevelStarted(); });
  if (newState == GameState::Win) ForEach([](PlayAchievement& a) { a.OnLevelWon(); });
}

void AchievementTracker::OnUpdate() {
  const auto* balls = BallSystem::BallManager::Instance();
  const int count = balls ? static_cast<int>(balls->AllBallsInScene().size()) : 0;
  // Only a change is passed on: when two balls join the first between updates, the achievements
  // hear 3 once. The number is noted outside play as well, though nobody is told of it then.
  if (count == _ballsSeen) return;
  _ballsSeen = count;
  InPlay([count](PlayAchievement& a) { a.OnBallsInPlay(count); });
}

void AchievementTracker::OnBallLost() {
  // DespawnBall raises this event before it calls Lose, so the last ball of a level is still
  // reported.
  InPlay([](PlayAchievement& a) { a.OnBallLost(); });
}

void AchievementTracker::OnPictureDestroyed(float share) {
  InPlay([share](PlayAchievement& a) { a.OnPictureDestroyed(share); });
}

}  // namespace Quenlock::Core
