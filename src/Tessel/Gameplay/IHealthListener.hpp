#pragma once

namespace Tessel::Gameplay {

class DamageData;

// A component on a Health's object or below it that hears about that health.
// The health finds its listeners once, when it is created.
class IHealthListener {
 public:
  virtual ~IHealthListener() = default;
  virtual void OnDamage(const DamageData& data) = 0;  // a hit the object survived
  virtual void OnDie(const DamageData& data) = 0;     // the killing hit
  virtual void OnRevive() = 0;
  virtual void OnHeal(int healAmount) = 0;  // the amount asked for
};

}  // namespace Tessel::Gameplay
