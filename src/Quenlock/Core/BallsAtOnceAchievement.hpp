#pragma once
// Reached when ballsNeeded balls are in play at the same time.
#include "Quenlock/Core/PlayAchievement.hpp"

namespace Quenlock::Core {

class BallsAtOnceAchievement : public PlayAchievement {
 public:
  void OnBallsInPlay(int count) override {
    if (count >= ballsNeeded) CompleteOnce();
  }
  void Describe(Engine::Fields& fields) override;

 protected:
  int ballsNeeded = 500;
};

}  // namespace Quenlock::Core
