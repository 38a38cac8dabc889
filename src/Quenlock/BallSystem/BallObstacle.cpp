/*
 * Looks up the ball manager once at the start and hands it the ball behind each contact tagged
 * "Ball".
 */
#include "Quenlock/BallSystem/BallObstacle.hpp"

#include "Engine/Physics/Contact2D.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BallSystem::BallObstacle, "Quenlock.BallSystem.BallObstacle", 0)

namespace Quenlock::BallSystem {

void BallObstacle::OnStart() { _ballManager = BallManager::Instance(); }

void BallObstacle::OnContact(const Engine::Contact2D& contact) {
  if (!_ballManager || !contact.otherObject || !contact.otherObject->CompareTag("Ball")) return;
  // The tagged object may be a child of the ball, hence the search through its parents.
  // DespawnBall ignores a null result.
  _ballManager->DespawnBall(contact.otherObject->GetComponentInParent<Ball>());
}

}  // namespace Quenlock::BallSystem
