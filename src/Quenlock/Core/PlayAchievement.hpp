#pragma once
// Base of the brick-breaker's achievements: goals reached in play. The
// achievement tracker of a game scene tells every one of them what happens
// (a level started or won, a ball lost, how many balls are in play, how much
// of the picture is gone); each kind listens to what counts for it and
// completes once. Kinds that count across levels keep their count under
// "AchievementProgress" + the achievement's name until it is reached.
#include <string>

#include "Tessel/Modules/AchievementSystem/Achievement.hpp"

namespace Quenlock::Core {

class PlayAchievement : public Tessel::Modules::AchievementSystem::Achievement {
 public:
  static constexpr const char* ProgressKey = "AchievementProgress";

  virtual void OnLevelStarted() {}
  virtual void OnLevelWon() {}
  virtual void OnBallLost() {}
  virtual void OnBallsInPlay(int count) { (void)count; }
  // The share of the level's picture destroyed, 0 to 1.
  virtual void OnPictureDestroyed(float share) { (void)share; }

 protected:
  // Completes it unless it was reached before.
  void CompleteOnce() {
    if (!IsAchieved()) Complete();
  }
  std::string ProgressSaveKey() const { return ProgressKey + AchievementName(); }
};

}  // namespace Quenlock::Core
