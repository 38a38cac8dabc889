#pragma once
// A trigger (the lose zone below the paddle) that takes every ball entering it out of play.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::BallSystem {

class BallManager;

class BallShredder : public Engine::Component {
 public:
  void OnStart() override;
  void OnTriggerEnter(Engine::Collider2D& other) override;

 private:
  Engine::Ref<BallManager> _ballManager;
};

}  // namespace Quenlock::BallSystem
