#pragma once
// Tells the brick-breaker's achievements what happens in a game scene: a
// level started or won (through the game state broadcaster), a ball lost,
// the balls in play (every frame) and the share of the picture destroyed.
// One per game scene; it finds the achievements among those of the kit's
// achievement module, and the ball and destructible managers of the scene.
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Tessel/Core/IGameStateListener.hpp"

namespace Quenlock::Core {

class PlayAchievement;

class AchievementTracker : public Engine::Component, public Tessel::Core::IGameStateListener {
 public:
  void OnGameStateChanged(Tessel::Core::GameState newState, Tessel::Core::GameState oldState) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  static std::vector<PlayAchievement*> Achievements();
  void OnBallLost();
  void OnPictureDestroyed(float share);

  int _ballsSeen = 0;
};

}  // namespace Quenlock::Core
