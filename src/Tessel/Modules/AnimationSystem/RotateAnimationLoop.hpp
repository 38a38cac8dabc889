#pragma once
// Wobbles its object about the world rotation it had when it was created: the
// start rotation followed, in the object's own frame, by the Euler degrees of
// the sine.
#include <glm/gtc/quaternion.hpp>

#include "Tessel/Modules/AnimationSystem/AnimationLoop.hpp"

namespace Tessel::Modules::AnimationSystem {

class RotateAnimationLoop : public AnimationLoop {
 public:
  void OnCreate() override;

 protected:
  void Apply(glm::vec3 offset) override;

 private:
  glm::quat _startRot{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Tessel::Modules::AnimationSystem
