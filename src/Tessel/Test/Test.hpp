#pragma once
// A keyboard harness for a development scene. Keys pressed in a frame, with
// no debug switch needed:
//   Space  hits the health for 20, counts a jump for both jump achievements
//          (first, then second) and gives the object level 70 experience;
//   H      heals 10;
//   Z      raises the health's maximum by 20 (the current health stays).
// When enabled it listens to game states and tints its object's sprite with
// the current palette's player colour. As a health listener (on the health's
// object or below it) it logs "On Damage" and "On Die".
#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/IGameStateListener.hpp"
#include "Tessel/Gameplay/IHealthListener.hpp"

namespace Tessel::Gameplay {
class Health;
class ObjectLevel;
}  // namespace Tessel::Gameplay
namespace Tessel::Modules::AchievementSystem {
class JumpAchievement;
}

namespace Tessel::Test {

class Test : public Engine::Component, public Core::IGameStateListener, public Gameplay::IHealthListener {
 public:
  static constexpr int kHit = 20;
  static constexpr int kXpPerJump = 70;
  static constexpr int kHeal = 10;
  static constexpr int kMaxHealthStep = 20;

  Engine::Ref<Gameplay::Health> health;
  Engine::Ref<Gameplay::ObjectLevel> objectLevel;
  Engine::AssetRef<Modules::AchievementSystem::JumpAchievement> jumpAchievement1;
  Engine::AssetRef<Modules::AchievementSystem::JumpAchievement> jumpAchievement2;

  void OnGameStateChanged(Core::GameState newState, Core::GameState oldState) override;
  void OnDamage(const Gameplay::DamageData& data) override;
  void OnDie(const Gameplay::DamageData& data) override;
  void OnRevive() override;
  void OnHeal(int healAmount) override;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Jump();
  void TintWithPalette();
};

}  // namespace Tessel::Test
