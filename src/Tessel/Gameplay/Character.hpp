#pragma once
// The base of a kit game's player character: it owns a Health, knows whether
// it stands on ground, and offers hooks for landing and for health events.
// The ground probe is a 3D sphere of feetRadius at the character's position,
// tested every frame against the 3D colliders on groundLayer's layers.
//
// moveSpeed, rotateSpeed and gravity are settings for the subclasses that move
// the character; Character itself does not read them.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/LayerMask.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Gameplay/IDamageable.hpp"
#include "Tessel/Gameplay/IHealthListener.hpp"

namespace Tessel::Gameplay {

class Character : public Engine::Component, public IHealthListener, public IDamageable {
 public:
  bool IsGrounded() const { return _isGrounded; }
  void Describe(Engine::Fields& fields) override;

  // The overridable steps, in slot order.
  Health* GetHealth() override;

 protected:
  // Takes the Health of the character's own object when none was given.
  void OnCreate() override;
  // Probes for ground.
  void OnUpdate() override;
  // Writes "Land" to the log.
  virtual void Land();

 public:
  // Empty hooks for subclasses. Damage reaches the health through GetHealth()->Damage.
  void OnDamage(const DamageData& data) override;
  void OnDie(const DamageData& data) override;
  void OnRevive() override;
  void OnHeal(int healAmount) override;
  void Damage(const DamageData& damageData) override;

 protected:
  // Lands when the value turns true, before storing it.
  void SetIsGrounded(bool value);

  float moveSpeed = 5.0f;
  float rotateSpeed = 10.0f;
  Engine::LayerMask groundLayer;
  float feetRadius = 0.2f;
  float gravity = -20.0f;

 private:
  Engine::Ref<Health> health;
  bool _isGrounded = false;
};

}  // namespace Tessel::Gameplay
