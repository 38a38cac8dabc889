#pragma once
// A pickup on a power-up template (tagged "PowerUp", with a trigger collider).
// It is made new from its template, falls as its template's body makes it,
// and is deactivated when caught or shredded, never reused.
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
};

}  // namespace Quenlock::PowerUpSystem
