#pragma once
// A scene trigger that releases one power-up of its kind when a ball or a
// projectile first passes through it, then switches itself off.
#include "Engine/Scene/Component.hpp"
#include "Quenlock/PowerUpSystem/PowerUpType.hpp"

namespace Quenlock::PowerUpSystem {

class PowerUpTrigger : public Engine::Component {
 public:
  PowerUpType powerUpType = PowerUpType::ThreeBall;  // designer field

  void Describe(Engine::Fields& fields) override;
  void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quenlock::PowerUpSystem
