#pragma once
// Tells the brick-breaker's achievements what happens in a game scene: a
// level started or won (through the game state broadcaster), a ball lost,
// the balls in play (every frame) and the share of the picture destroyed.
// Only play counts: before the start and behind the win or lose card the
// balls, the lost balls and the picture tell the achievements nothing.
// One per game scene, with the game's achievements: they join the kit's
// achievement module (set up, then saved with it) the first time a game scene
// is made, so the kit's first scene holds the kit's own achievements only.
#include <vector>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Tessel/Core/IGameStateListener.hpp"

namespace Quenlock::Core {

class PlayAchievement;

class AchievementTracker : public Engine::Component, public Tessel::Core::IGameStateListener {
 public:
  std::vector<Engine::AssetRef<PlayAchievement>> achievements;

  void OnGameStateChanged(Tessel::Core::GameState newState, Tessel::Core::GameState oldState) override;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  template <typename F>
  void ForEach(F&& tell);
  // ForEach while the level is played.
  template <typename F>
  void InPlay(F&& tell);
  void OnBallLost();
  void OnPictureDestroyed(float share);

  int _ballsSeen = 0;
  bool _inPlay = false;  // the level started and has no result yet
};

}  // namespace Quenlock::Core
