/*
 * Filters what enters by tag, finds the PowerUp on the collider's object or a parent, and hands it
 * to the manager found at start.
 */
#include "Quenlock/PowerUpSystem/PowerUpShredder.hpp"

#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/PowerUpSystem/PowerUp.hpp"
#include "Quenlock/PowerUpSystem/PowerUpManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::PowerUpSystem::PowerUpShredder, "Quenlock.PowerUpSystem.PowerUpShredder", 0)

namespace Quenlock::PowerUpSystem {

void PowerUpShredder::OnStart() { _powerUpManager.Reset(PowerUpManager::Instance()); }

void PowerUpShredder::OnTriggerEnter(Engine::Collider2D& other) {
  // The tag is tested on the collider's own object, not on the parent that may hold the PowerUp.
  if (!other.GameObject().CompareTag("PowerUp") || !_powerUpManager) return;
  if (PowerUp* powerUp = other.GameObject().GetComponentInParent<PowerUp>()) _powerUpManager->DespawnPowerUp(*powerUp);
}

}  // namespace Quenlock::PowerUpSystem
