#include "Quenlock/PowerUpSystem/PowerUp.hpp"

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::PowerUpSystem::PowerUp, "Quenlock.PowerUpSystem.PowerUp", 0)

namespace Quenlock::PowerUpSystem {

void PowerUp::Describe(Engine::Fields& fields) { fields.Field("powerUpTypeType", powerUpTypeType); }

void PowerUp::Collect(PowerUpInteractor&) { GameObject().SetActive(false); }

}  // namespace Quenlock::PowerUpSystem
