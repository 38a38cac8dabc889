#pragma once
// Bobs its object about the world position it had when it was last enabled.
#include "Tessel/Modules/AnimationSystem/AnimationLoop.hpp"

namespace Tessel::Modules::AnimationSystem {

class MoveAnimationLoop : public AnimationLoop {
 public:
  void OnEnable() override;

 protected:
  void Apply(glm::vec3 offset) override;

 private:
  glm::vec3 _startPos{0.0f};
};

}  // namespace Tessel::Modules::AnimationSystem
