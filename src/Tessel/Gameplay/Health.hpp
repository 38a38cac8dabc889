#pragma once
// Current and maximum health of an object, and whether it lives.
//
// Notification order: for a hit the object survives, the OnDamage event comes
// before the listeners; for death, revival and healing the listeners come
// before the event. OnHealthChanged and OnIsAliveChanged are raised only when
// the value differs. A dead object ignores damage and healing until Revive.
// Health stays within the range of an int, whatever the amounts.
#include "Engine/Core/Event.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Gameplay/ComponentListeners.hpp"
#include "Tessel/Gameplay/DamageData.hpp"
#include "Tessel/Gameplay/IHealthListener.hpp"

namespace Tessel::Gameplay {

class Health : public Engine::Component {
 public:
  int initHealth = 100;
  int maxHealth = 100;  // the cap of healing and what a revive restores

  Engine::Event<int> OnHealthChanged;
  Engine::Event<bool> OnIsAliveChanged;
  Engine::Event<const DamageData&> OnDie;
  Engine::Event<const DamageData&> OnDamage;
  Engine::Event<> OnRevive;
  Engine::Event<int> OnHeal;

  int MaxHealth() const { return maxHealth; }
  int CurrentHealth() const { return _currentHealth; }
  bool IsAlive() const { return _isAlive; }
  float GetHealthRatio() const;

  // True when the object took the hit and survived; false when it was dead
  // already or died of it.
  bool Damage(const DamageData& damageData);
  // True when the object was alive and the heal was applied (clamped to
  // 0..maxHealth).
  bool Heal(int healAmount);
  // Full health and life, whether dead or alive.
  void Revive();
  // The current health stays as it is, even above the new maximum.
  void SetMaxHealth(int newMaxHealth) { maxHealth = newMaxHealth; }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void SetCurrentHealth(int value);
  void SetIsAlive(bool value);
  void Die(const DamageData& data);

  ComponentListeners<IHealthListener> _healthListeners;
  int _currentHealth = 0;
  bool _isAlive = true;
};

}  // namespace Tessel::Gameplay
