/*
 * Describes one power-up entry to the data system: its template and a release chance between 0 and
 * 1.
 */
#include "Quenlock/PowerUpSystem/PowerUpItem.hpp"

#include "Engine/Data/Fields.hpp"

ENGINE_REGISTER_ASSET(Quenlock::PowerUpSystem::PowerUpItem, "Quenlock.PowerUpSystem.PowerUpItem")

namespace Quenlock::PowerUpSystem {

void PowerUpItem::Describe(Engine::Fields& fields) {
  fields.Field("spawnChance", spawnChance, Engine::Range::Between(0, 1));
  fields.Field("powerUp", powerUp);
}

}  // namespace Quenlock::PowerUpSystem
