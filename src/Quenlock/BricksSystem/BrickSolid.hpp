#pragma once
// A brick that balls and blasts cannot damage; a hit with force (a projectile)
// removes it at once, without events, effect or count.
#include "Quenlock/BricksSystem/BrickBase.hpp"

namespace Quenlock::BricksSystem {

class BrickSolid : public BrickBase {
 public:
  bool CanBeDamaged() const override { return false; }
  void Damage(BallSystem::Ball& ball, bool force) override;
  void Damage(bool force) override;
};

}  // namespace Quenlock::BricksSystem
