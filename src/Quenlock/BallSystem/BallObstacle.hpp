#pragma once
// A collider that takes every ball touching it out of play.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::BallSystem {

class BallManager;

class BallObstacle : public Engine::Component {
 public:
  void OnStart() override;
  void OnContact(const Engine::Contact2D& contact) override;

 private:
  Engine::Ref<BallManager> _ballManager;
};

}  // namespace Quenlock::BallSystem
