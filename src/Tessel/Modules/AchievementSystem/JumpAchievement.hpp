#pragma once
// An achievement reached after jumpCount jumps. The count is kept under the
// one key "JumpCount" for every jump achievement; an achievement that was
// reached stops counting, reads nothing and leaves that key to the ones still
// counting, so a finished one never writes its old count over their progress.
#include "Tessel/Modules/AchievementSystem/Achievement.hpp"

namespace Tessel::Modules::AchievementSystem {

class JumpAchievement : public Achievement {
 public:
  static constexpr const char* JumpCountKey = "JumpCount";

  int jumpCount = 20;  // jumps needed

  // Counts one jump; the jump that reaches jumpCount completes it.
  void AddJump();
  int JumpedCount() const { return _jumpedCount; }

  void Setup(AchievementManager& achievementManager) override;
  void Save() override;
  void Describe(Engine::Fields& fields) override;

 private:
  int _jumpedCount = 0;
};

}  // namespace Tessel::Modules::AchievementSystem
