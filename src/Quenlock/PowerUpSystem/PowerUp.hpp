#pragma once
// A pickup on a power-up template (tagged "PowerUp", with a trigger collider).
// It comes from the power-up manager's pool of its template, falls from rest
// as its template's body makes it, and is deactivated when caught or shredded,
// which gives it back to the pool.
#include "Engine/Scene/Component.hpp"
#include "Quenlock/PowerUpSystem/PowerUpType.hpp"

namespace Quenlock::PowerUpSystem {

class PowerUpInteractor;

class PowerUp : public Engine::Component {
 public:
  PowerUpType powerUpTypeType = PowerUpType::ThreeBall;  // designer field

  PowerUpType PowerUpTypeType() const { return powerUpTypeType; }
  // Caught: deactivates the power-up's object.
  void Collect(PowerUpInteractor& powerUpInteractor);

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
};

}  // namespace Quenlock::PowerUpSystem
