#pragma once
// Reached by winning a level in which no ball left play.
#include "Quenlock/Core/PlayAchievement.hpp"

namespace Quenlock::Core {

class FlawlessWinAchievement : public PlayAchievement {
 public:
  void OnLevelStarted() override { _ballLost = false; }
  void OnBallLost() override { _ballLost = true; }
  void OnLevelWon() override {
    if (!_ballLost) CompleteOnce();
  }

 private:
  bool _ballLost = false;
};

}  // namespace Quenlock::Core
