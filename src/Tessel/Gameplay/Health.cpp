#include "Tessel/Gameplay/Health.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Gameplay::Health, "Tessel.Gameplay.Health", 0)

namespace Tessel::Gameplay {
namespace {
// Sums in 64 bits so no amount can wrap the health round.
int Clamped(std::int64_t value, std::int64_t low, std::int64_t high) {
  return static_cast<int>(std::clamp(value, low, std::max(low, high)));
}
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
}  // namespace

void Health::Describe(Engine::Fields& fields) {
  fields.Field("initHealth", initHealth, Engine::Range::AtLeast(0));
  fields.Field("maxHealth", maxHealth, Engine::Range::AtLeast(1));
  fields.Check("initHealth", initHealth <= maxHealth, "expected initHealth at most maxHealth");
}

void Health::OnCreate() {
  _healthListeners.Find(GameObject());
  _isAlive = true;
  _currentHealth = initHealth;
}

float Health::GetHealthRatio() const {
  if (maxHealth == 0) return 0.0f;  // no ratio to a maximum of nothing
  return static_cast<float>(_currentHealth) / static_cast<float>(maxHealth);
}

bool Health::Damage(const DamageData& damageData) {
  if (!_isAlive) return false;
  // A negative amount heals past the maximum: only healing is capped.
  SetCurrentHealth(Clamped(std::int64_t(_currentHealth) - damageData.DamageAmount(), 0, kIntMax));
  SetIsAlive(_currentHealth > 0);
  if (!_isAlive) {
    Die(damageData);
    return false;
  }
  OnDamage.Invoke(damageData);
  _healthListeners.ForEach([&](IHealthListener& listener) { listener.OnDamage(damageData); });
  return true;
}

void Health::Die(const DamageData& data) {
  SetIsAlive(false);
  _healthListeners.ForEach([&](IHealthListener& listener) { listener.OnDie(data); });
  OnDie.Invoke(data);
}

void Health::Revive() {
  SetCurrentHealth(maxHealth);
  SetIsAlive(true);
  _healthListeners.ForEach([](IHealthListener& listener) { listener.OnRevive(); });
  OnRevive.Invoke();
}

bool Health::Heal(int healAmount) {
  if (!_isAlive) return false;
  SetCurrentHealth(Clamped(std::int64_t(_currentHealth) + healAmount, 0, maxHealth));
  // A negative heal may empty the health: the object stops living, but it
  // did not die of a hit, so nobody hears of a death.
  SetIsAlive(_currentHealth > 0);
  _healthListeners.ForEach([&](IHealthListener& listener) { listener.OnHeal(healAmount); });
  OnHeal.Invoke(healAmount);
  return true;
}

void Health::SetCurrentHealth(int value) {
  if (value == _currentHealth) return;
  _currentHealth = value;
  OnHealthChanged.Invoke(value);
}

void Health::SetIsAlive(bool value) {
  if (value == _isAlive) return;
  _isAlive = value;
  OnIsAliveChanged.Invoke(value);
}

}  // namespace Tessel::Gameplay
