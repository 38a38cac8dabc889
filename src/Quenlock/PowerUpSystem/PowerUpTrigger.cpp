#include "Quenlock/PowerUpSystem/PowerUpTrigger.hpp"

#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/PowerUpSystem/PowerUpManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::PowerUpSystem::PowerUpTrigger, "Quenlock.PowerUpSystem.PowerUpTrigger", 0)

namespace Quenlock::PowerUpSystem {

void PowerUpTrigger::Describe(Engine::Fields& fields) { fields.Field("powerUpType", powerUpType); }

void PowerUpTrigger::OnTriggerEnter(Engine::Collider2D& other) {
  const Engine::GameObject& entering = other.GameObject();
  if (!entering.CompareTag("Ball") && !entering.CompareTag("Projectile")) return;
  // Two entries in one step (two balls) release one power-up: the first switches the trigger off.
  if (!GameObject().ActiveSelf()) return;
  GameObject().SetActive(false);
  if (PowerUpManager* powerUps = PowerUpManager::Instance()) powerUps->SpawnPowerUp(powerUpType, GameObject());
}

}  // namespace Quenlock::PowerUpSystem
