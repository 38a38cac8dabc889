#pragma once
// Reached after winsNeeded won levels, counted across runs.
#include "Quenlock/Core/PlayAchievement.hpp"

namespace Quenlock::Core {

class WinsAchievement : public PlayAchievement {
 public:
  int WinsCounted() const { return _winsCounted; }

  void Setup(Tessel::Modules::AchievementSystem::AchievementManager& achievementManager) override;
  void Save() override;
  void OnLevelWon() override;
  void Describe(Engine::Fields& fields) override;

 protected:
  int winsNeeded = 1;

 private:
  int _winsCounted = 0;
};

}  // namespace Quenlock::Core
