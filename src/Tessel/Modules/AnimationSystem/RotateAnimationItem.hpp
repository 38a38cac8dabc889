#pragma once
// Tweens the target's world rotation, given as Euler degrees, the shortest way.
#include <glm/vec3.hpp>

#include "Tessel/Modules/AnimationSystem/BaseAnimationItem.hpp"

namespace Tessel::Modules::AnimationSystem {

class RotateAnimationItem : public AnimationItemOf<glm::vec3> {
 public:
  RotateAnimationItem();
  void Describe(Engine::Fields& fields) override { DescribeRange(fields); }
  void ClearAnimation() override;

 protected:
  Engine::Tween TweenTo(glm::vec3 end) override;
};

}  // namespace Tessel::Modules::AnimationSystem
