#include "Quenlock/PowerUpSystem/PowerUp.hpp"

#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::PowerUpSystem::PowerUp, "Quenlock.PowerUpSystem.PowerUp", 0)

namespace Quenlock::PowerUpSystem {

void PowerUp::Describe(Engine::Fields& fields) { fields.Field("powerUpTypeType", powerUpTypeType); }

void PowerUp::Collect(PowerUpInteractor&) { GameObject().SetActive(false); }

// One used again falls from rest, as a new one does, not at the speed it had when it went.
void PowerUp::OnEnable() {
  if (auto* body = GetComponent<Engine::Rigidbody2D>()) body->SetVelocity({0.0f, 0.0f});
}

}  // namespace Quenlock::PowerUpSystem
