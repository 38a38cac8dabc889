/*
 * Looks up the ball manager once at the start and hands it the ball behind each tagged collider
 * that enters.
 */
#include "Quenlock/BallSystem/BallShredder.hpp"

#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BallSystem::BallShredder, "Quenlock.BallSystem.BallShredder", 0)

namespace Quenlock::BallSystem {

void BallShredder::OnStart() { _ballManager = BallManager::Instance(); }

void BallShredder::OnTriggerEnter(Engine::Collider2D& other) {
  if (!_ballManager || !other.GameObject().CompareTag("Ball")) return;
  // The collider may sit on a child of the ball, hence the parent search. DespawnBall ignores null
  // and repeated entries.
  _ballManager->DespawnBall(other.GameObject().GetComponentInParent<Ball>());
}

}  // namespace Quenlock::BallSystem
