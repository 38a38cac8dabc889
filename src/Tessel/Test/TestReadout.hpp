#pragma once
// Shows what the keyboard harness drives, in three labels: the health, the
// object level with its experience, and the progress of the jump achievements.
// Refreshed every frame (the maximum health changes without an event); a
// label whose text is unchanged is not drawn again.
#include <string>
#include <vector>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {
class Label;
}
namespace Tessel::Gameplay {
class Health;
class ObjectLevel;
}  // namespace Tessel::Gameplay
namespace Tessel::Modules::AchievementSystem {
class JumpAchievement;
}

namespace Tessel::Test {

class TestReadout : public Engine::Component {
 public:
  Engine::Ref<Gameplay::Health> health;
  Engine::Ref<Gameplay::ObjectLevel> objectLevel;
  std::vector<Engine::AssetRef<Modules::AchievementSystem::JumpAchievement>> jumpAchievements;
  Engine::Ref<Engine::Label> healthLabel;
  Engine::Ref<Engine::Label> levelLabel;
  Engine::Ref<Engine::Label> achievementsLabel;

  void Describe(Engine::Fields& fields) override;
  void OnStart() override { Refresh(); }
  void OnUpdate() override { Refresh(); }

  std::string HealthText() const;
  std::string LevelText() const;
  std::string AchievementsText() const;

 private:
  void Refresh();
};

}  // namespace Tessel::Test
