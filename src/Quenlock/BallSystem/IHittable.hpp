#pragma once

namespace Quenlock::BallSystem {

class Ball;

// Anything a ball, a bomb blast or a projectile can damage: bricks, the
// picture and bombs. `force` asks for damage even where the thing is normally
// immune; only the solid brick looks at it.
class IHittable {
 public:
  virtual ~IHittable() = default;

  // Hit by the given ball.
  virtual void Damage(Ball& ball, bool force) = 0;
  // Hit without a ball (a bomb blast, a projectile).
  virtual void Damage(bool force) = 0;
};

}  // namespace Quenlock::BallSystem
