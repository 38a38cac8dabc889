#pragma once

namespace Tessel::Gameplay {

class DamageData;
class Health;

// Something that can be hit; its health is what the hit is taken from.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual Health* GetHealth() = 0;
  virtual void Damage(const DamageData& damageData) = 0;
};

}  // namespace Tessel::Gameplay
