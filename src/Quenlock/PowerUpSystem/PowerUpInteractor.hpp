#pragma once
// Catches power-ups that enter its trigger.
#include "Engine/Scene/Component.hpp"

namespace Quenlock::PowerUpSystem {

class PowerUp;

class PowerUpInteractor : public Engine::Component {
 public:
  // Collects the power-up and writes "Activate => {kind}".
  virtual void OnCollectPowerUp(PowerUp& collectedPowerUp);

  void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quenlock::PowerUpSystem
