/*
 * Sends both kinds of hit to one check on force; a forced removal never calls MarkDead, so
 * IsDead() stays false.
 */
#include "Quenlock/BricksSystem/BrickSolid.hpp"

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BricksSystem::BrickSolid, "Quenlock.BricksSystem.BrickSolid", 0)

namespace Quenlock::BricksSystem {

void BrickSolid::Damage(BallSystem::Ball&, bool force) { Damage(force); }

void BrickSolid::Damage(bool force) {
  if (force) GameObject().SetActive(false);
}

}  // namespace Quenlock::BricksSystem
