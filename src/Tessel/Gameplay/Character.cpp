/*
 * Turns a per-frame ground probe into a landing call and leaves the health hooks empty for
 * subclasses. OnUpdate passes the probe's result to SetIsGrounded, which compares it with the
 * stored flag.
 */
#include "Tessel/Gameplay/Character.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Physics/Physics.hpp"
#include "Engine/Scene/Transform.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Gameplay/Health.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Gameplay::Character, "Tessel.Gameplay.Character", 0)

namespace Tessel::Gameplay {

void Character::Describe(Engine::Fields& fields) {
  fields.Field("health", health);
  fields.Field("moveSpeed", moveSpeed, Engine::Range::AtLeast(0));
  fields.Field("rotateSpeed", rotateSpeed, Engine::Range::AtLeast(0));
  fields.Field("groundLayer", groundLayer);
  fields.Field("feetRadius", feetRadius, Engine::Range::AtLeast(0));
  fields.Field("gravity", gravity);
}

void Character::OnCreate() {
  // An assigned Health wins; if the object has none either, GetHealth returns null.
  if (!health) health = GetComponent<Health>();
}

void Character::OnUpdate() {
  // A subclass that overrides OnUpdate must call this one, or the grounded flag stops changing.
  SetIsGrounded(Engine::Physics::CheckSphere(Transform().Position(), feetRadius, groundLayer.bits));
}

void Character::SetIsGrounded(bool value) {
  // The flag starts false, so a character placed on ground lands on its first update. Probes of
  // true, true, false, true call Land twice.
  if (value && !_isGrounded) Land();
  _isGrounded = value;
}

void Character::Land() { Engine::Debug::Log("Land", &GameObject()); }

Health* Character::GetHealth() { return health.Get(); }

void Character::OnDamage(const DamageData&) {}
void Character::OnDie(const DamageData&) {}
void Character::OnRevive() {}
void Character::OnHeal(int) {}
void Character::Damage(const DamageData&) {}

}  // namespace Tessel::Gameplay
