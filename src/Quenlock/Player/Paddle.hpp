#pragma once
// The paddle: a body moved by position that glides, critically damped, to the
// target its controller sets from the finger, and that pushes balls up or, when
// a ball lands near its centre and a ball gate is close by, aims them at the gate.
#include <glm/vec3.hpp>
#include <vector>

#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::BallSystem {
class Ball;
class BallGate;
}  // namespace Quenlock::BallSystem

namespace Quenlock::Player {

class PlayerController;

class Paddle : public Engine::Component {
 public:
  static constexpr float PushSpeed = 6.0f;       // units per second of the upward push and the gate aim
  static constexpr float GateRange = 2.0f;       // gates nearer than this on x are candidates
  static constexpr float CentreRange = 0.25f;    // a ball this near the centre on x may be aimed

  Engine::Ref<Engine::Rigidbody2D> rb;  // default: the one on this object
  Engine::Ref<Player::PlayerController> playerController;  // default: on this object or a parent
  Engine::Ref<Engine::FeedbackPlayer> hitPaddleFeedbacks;

  void StartMove();
  void EndMove();
  // Moves the position the paddle glides to by dx on x, inside the
  // controller's range (the keyboard's way; a driving finger overrides it).
  void MoveTargetBy(float dx);
  float GetDistanceToBallGateOnX(const BallSystem::BallGate& ballGate) const;
  float GetDistanceToBallOnX(const BallSystem::Ball& ball) const;
  // The position the paddle glides to.
  glm::vec3 TargetPosition() const { return _newPos; }
  bool IsMoving() const { return _isMoving; }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnContact(const Engine::Contact2D& contact) override;

 private:
  float DistanceOnX(glm::vec3 point) const;
  // The gate a ball should be aimed at, null when it gets the upward push.
  BallSystem::BallGate* GateFor(const BallSystem::Ball& ball) const;

  std::vector<Engine::Ref<BallSystem::BallGate>> _ballGates;
  bool _isMoving = false;
  glm::vec3 _startPos{0.0f};
  glm::vec3 _moveVelocityRef{0.0f};
  glm::vec3 _newPos{0.0f};
};

}  // namespace Quenlock::Player
