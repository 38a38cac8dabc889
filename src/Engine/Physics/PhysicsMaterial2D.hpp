#pragma once
// Surface of a 2D collider: how much it grips and how much it bounces.
// A designer asset ("Engine.PhysicsMaterial2D"), shared by every collider that
// names it; a collider without one uses the defaults below.
#include "Engine/Data/Asset.hpp"

namespace Engine {

class PhysicsMaterial2D : public Asset {
 public:
  // Above 1 a bounce adds speed; more than twice the speed is a runaway, not a material.
  static constexpr float kMaxBounciness = 2.0f;

  float friction = 0.4f;    // 0 = ice; two surfaces grip with the geometric mean of theirs
  float bounciness = 0.0f;  // 0 = no bounce, 1 = keeps the normal speed; two surfaces take the larger
  // Impacts slower than this (units per second along the normal) do not
  // bounce; two surfaces take the smaller. 0 makes every impact bounce, so a
  // ball that grazes a wall leaves it again instead of sliding along it.
  float bounceThreshold = 1.0f;

  void Describe(Fields& fields) override;
};

}  // namespace Engine
