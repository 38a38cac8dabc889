#pragma once
// Pulses its object's local scale about the scale it had when it was created;
// with timeIndependent on it keeps pulsing while the game is paused.
#include "Tessel/Modules/AnimationSystem/AnimationLoop.hpp"

namespace Tessel::Modules::AnimationSystem {

class ScaleAnimationLoop : public AnimationLoop {
 public:
  bool timeIndependent = false;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

 protected:
  float Step() const override;
  void Apply(glm::vec3 offset) override;

 private:
  glm::vec3 _startScale{1.0f};
};

}  // namespace Tessel::Modules::AnimationSystem
