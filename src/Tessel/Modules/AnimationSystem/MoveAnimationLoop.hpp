#pragma once
// Bobs its object about the position it had when it was last enabled: a UI
// object about its anchored position (in UI units; its layout owns the world
// position), any other object about its world position.
#include "Tessel/Modules/AnimationSystem/AnimationLoop.hpp"

namespace Tessel::Modules::AnimationSystem {

class MoveAnimationLoop : public AnimationLoop {
 public:
  void OnEnable() override;

 protected:
  void Apply(glm::vec3 offset) override;

 private:
  // World position, or for a UI object its anchored position and local z.
  glm::vec3 _startPos{0.0f};
};

}  // namespace Tessel::Modules::AnimationSystem
