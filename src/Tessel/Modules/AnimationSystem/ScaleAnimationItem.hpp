#pragma once
// Tweens the target's local scale; by default it grows from nothing to full size.
#include <glm/vec3.hpp>

#include "Tessel/Modules/AnimationSystem/BaseAnimationItem.hpp"

namespace Tessel::Modules::AnimationSystem {

class ScaleAnimationItem : public AnimationItemOf<glm::vec3> {
 public:
  ScaleAnimationItem();
  void Describe(Engine::Fields& fields) override { DescribeRange(fields); }
  void ClearAnimation() override;

 protected:
  Engine::Tween TweenTo(glm::vec3 end) override;
};

}  // namespace Tessel::Modules::AnimationSystem
