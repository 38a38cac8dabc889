#include "Quenlock/Core/AchievementTracker.hpp"

#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/Core/PlayAchievement.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Core::AchievementTracker, "Quenlock.Core.AchievementTracker", 0)

namespace Quenlock::Core {

using Tessel::Core::GameState;

std::vector<PlayAchievement*> AchievementTracker::Achievements() {
  std::vector<PlayAchievement*> found;
  if (auto* manager = Tessel::Modules::AchievementSystem::AchievementManager::Instance())
    for (const auto& achievement : manager->allAchievements)
      if (auto* play = dynamic_cast<PlayAchievement*>(achievement.Get())) found.push_back(play);
  return found;
}

void AchievementTracker::OnEnable() { Tessel::Core::GameStateEvent::AddListener(this); }

void AchievementTracker::OnDisable() {
  Tessel::Core::GameStateEvent::RemoveListener(this);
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
  if (newState != GameState::InGame && newState != GameState::Win) return;
  for (PlayAchievement* achievement : Achievements()) {
    if (newState == GameState::InGame) achievement->OnLevelStarted();
    else achievement->OnLevelWon();
  }
}

void AchievementTracker::OnUpdate() {
  const auto* balls = BallSystem::BallManager::Instance();
  const int count = balls ? static_cast<int>(balls->AllBallsInScene().size()) : 0;
  if (count == _ballsSeen) return;
  _ballsSeen = count;
  for (PlayAchievement* achievement : Achievements()) achievement->OnBallsInPlay(count);
}

void AchievementTracker::OnBallLost() {
  for (PlayAchievement* achievement : Achievements()) achievement->OnBallLost();
}

void AchievementTracker::OnPictureDestroyed(float share) {
  for (PlayAchievement* achievement : Achievements()) achievement->OnPictureDestroyed(share);
}

}  // namespace Quenlock::Core
