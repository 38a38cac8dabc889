#pragma once
// A trigger area that pulls balls in while they pass through it. The paddle
// also aims balls that land near its centre at the nearest gate.
#include "Engine/Scene/Component.hpp"

namespace Quenlock::BallSystem {

class BallGate : public Engine::Component {
 public:
  float force = 5.0f;  // newtons towards the gate's centre

  void Describe(Engine::Fields& fields) override;
  void OnTriggerStay(Engine::Collider2D& other) override;
};

}  // namespace Quenlock::BallSystem
