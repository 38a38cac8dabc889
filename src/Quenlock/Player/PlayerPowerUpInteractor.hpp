#pragma once
// The paddle's catcher: three-ball triples the balls in play (up to a limit,
// with a cool-down), the shooter starts the paddle gun's burst, power is
// consumed. Space triples the balls too. While the level loads it has the
// ball manager make the balls of the largest tripling, ready in its pool.
// Three-ball works only while the level is played: before the start (and
// after the result) it does nothing and starts no cool-down.
#include <glm/vec3.hpp>

#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Quenlock/PowerUpSystem/PowerUpInteractor.hpp"

namespace Quenlock::BallSystem {
class BallManager;
}

namespace Quenlock::Player {

class PlayerShooter;

class PlayerPowerUpInteractor : public PowerUpSystem::PowerUpInteractor {
 public:
  // The most balls a designer may allow; the ball pools are sized from maxBall.
  static constexpr int kMaxBalls = 1000;

  // Designer fields.
  float threeBallCoolDown = 0.5f;  // seconds of game time
  int maxBall = 200;
  Engine::Ref<Engine::FeedbackPlayer> threeBallFeedbacks;  // played when balls were added

  void OnCollectPowerUp(PowerUpSystem::PowerUp& collectedPowerUp) override;
  void ActivateThreeBall();
  // The most balls three-ball can bring into play at once (the start ball's 1 when it can make none).
  int MostBalls() const;
  void ActivatePowerUpPower() {}
  void ActivateShooterPowerUp();
  // A random direction scaled to radius, in the plane z = 0.
  static glm::vec3 RandomPointOnCircleEdge(float radius);

  void Describe(Engine::Fields& fields) override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  static glm::vec3 CompanionOffset(const BallSystem::BallManager& balls, glm::vec3 from);
  static bool IsLevelInPlay();

  double _lastTimeThreeBallPowerUp = -1000.0;
};

}  // namespace Quenlock::Player
