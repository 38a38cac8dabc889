/*
 * Moves the paddle's body toward a target on each physics step and answers contacts with balls.
 * The target has two writers: MoveTargetBy shifts it, while a driving finger replaces it with the
 * place stored by StartMove plus the finger's travel. On a contact GateFor decides between aiming
 * the ball at a gate and pushing it up, choosing from the gates gathered at start.
 */
#include "Quenlock/Player/Paddle.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "Engine/Core/Mathf.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Physics/Contact2D.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallGate.hpp"
#include "Quenlock/Player/PlayerController.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Player::Paddle, "Quenlock.Player.Paddle", 0)

namespace Quenlock::Player {

void Paddle::Describe(Engine::Fields& fields) {
  fields.Field("rb", rb);
  fields.Field("playerController", playerController);
  fields.Field("hitPaddleFeedbacks", hitPaddleFeedbacks);
}

void Paddle::OnCreate() {
  if (!rb) rb = GetComponent<Engine::Rigidbody2D>();
  if (!playerController) playerController = GameObject().GetComponentInParent<PlayerController>();
  _startPos = _newPos = Transform().Position();
}

void Paddle::OnStart() {
  // Gates are gathered once, so one created later is not aimed at. Clearing first keeps a repeated
  // start from listing them twice.
  _ballGates.clear();
  for (BallSystem::BallGate* gate : Engine::Runtime::Get().FindAll<BallSystem::BallGate>()) _ballGates.push_back(gate);
}

void Paddle::StartMove() {
  // The finger's travel counts from its touch-down, so it needs the paddle's place at that moment
  // as its base.
  _startPos = Transform().Position();
  _isMoving = true;
}

// The target keeps its last value, so the paddle goes on gliding to it after the finger lifts.
void Paddle::EndMove() {
  _startPos = Transform().Position();
  _isMoving = false;
}

void Paddle::MoveTargetBy(float dx) {
  const glm::vec2 range = playerController ? playerController->PeddleMoveConstrain() : glm::vec2(-1e9f, 1e9f);
  // The target itself is clamped, so a key held at the edge stores up no overshoot and the
  // opposite key works at once.
  _newPos.x = std::clamp(_newPos.x + dx, range.x, range.y);
}

void Paddle::OnPhysicsStep() {
  // The glide uses the target as it stood before this step; the finger's new target, set below,
  // takes effect on the next one.
  const glm::vec3 p = Engine::Mathf::SmoothDamp(Transform().Position(), _newPos, _moveVelocityRef,
                                                playerController ? playerController->PeddleMoveDamp() : 0.1f,
                                                Engine::Mathf::Infinity, Engine::Time::DeltaTime());
  if (rb) rb->MovePosition({p.x, p.y});
  if (!_isMoving || !playerController) return;
  const glm::vec3 d = playerController->GetFingerFinalDelta();
  const glm::vec2 range = playerController->PeddleMoveConstrain();
  // With a start x of 2.5, a travel of 1 and a range of -3 to 3, the target x is 3, not 3.5. The
  // finger's vertical travel is dropped.
  _newPos = {std::clamp(_startPos.x + d.x, range.x, range.y), _startPos.y, _startPos.z};
}

float Paddle::DistanceOnX(glm::vec3 point) const {
  const glm::vec3 position = Transform().Position();
  // The y parts cancel out but z still counts: a point 0.3 off on x and 0.4 off on z is 0.5 away.
  return glm::length(glm::vec3(point.x, position.y, point.z) - position);
}

float Paddle::GetDistanceToBallGateOnX(const BallSystem::BallGate& ballGate) const {
  return DistanceOnX(ballGate.Transform().Position());
}

float Paddle::GetDistanceToBallOnX(const BallSystem::Ball& ball) const { return DistanceOnX(ball.Transform().Position()); }

BallSystem::BallGate* Paddle::GateFor(const BallSystem::Ball& ball) const {
  if (GetDistanceToBallOnX(ball) >= CentreRange) return nullptr;
  BallSystem::BallGate* nearest = nullptr;
  // Starting at the limit makes it exclusive: a gate exactly 2.0 away is not chosen.
  float nearestDistance = GateRange;
  // The first of equally near gates wins: only a strictly nearer one replaces it.
  for (const Engine::Ref<BallSystem::BallGate>& gate : _ballGates) {
    if (!gate) continue;
    const float distance = GetDistanceToBallGateOnX(*gate);
    if (distance < nearestDistance) {
      nearest = gate.Get();
      nearestDistance = distance;
    }
  }
  return nearest;
}

void Paddle::OnContact(const Engine::Contact2D& contact) {
  if (!contact.otherObject || !contact.otherObject->CompareTag("Ball")) return;
  BallSystem::Ball* ball = contact.otherObject->GetComponentInParent<BallSystem::Ball>();
  if (!ball) return;
  if (BallSystem::BallGate* gate = GateFor(*ball)) {
    const glm::vec3 toGate = gate->Transform().Position() - ball->Transform().Position();
    const float distance = glm::length(toGate);
    // A ball practically on the gate gets a zero direction instead of a division by zero.
    // Otherwise an offset of (1.5, 2, 0) has length 2.5 and direction (0.6, 0.8, 0), which sends
    // (3.6, 4.8) to the ball.
    const glm::vec3 dir = distance > 0.00001f ? toGate / distance : glm::vec3(0.0f);
    ball->HitPaddle({PushSpeed * dir.x, PushSpeed * dir.y});
  } else {
    ball->AddVelocity({0.0f, PushSpeed});
  }
  if (hitPaddleFeedbacks) hitPaddleFeedbacks->Play();
}

}  // namespace Quenlock::Player
