#pragma once
// A trigger below the play field that removes missed power-ups.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::PowerUpSystem {

class PowerUpManager;

class PowerUpShredder : public Engine::Component {
 public:
  void OnStart() override;
  void OnTriggerEnter(Engine::Collider2D& other) override;

 private:
  Engine::Ref<PowerUpManager> _powerUpManager;
};

}  // namespace Quenlock::PowerUpSystem
