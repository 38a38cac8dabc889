#pragma once
// Tweens the target's anchored position (x, y and the local z), not snapped to whole units.
#include <glm/vec3.hpp>

#include "Tessel/Modules/AnimationSystem/BaseAnimationItem.hpp"

namespace Tessel::Modules::AnimationSystem {

class MoveAnimationItem : public AnimationItemOf<glm::vec3> {
 public:
  MoveAnimationItem();
  void Describe(Engine::Fields& fields) override { DescribeRange(fields); }
  void ClearAnimation() override;

 protected:
  Engine::Tween TweenTo(glm::vec3 end) override;
};

}  // namespace Tessel::Modules::AnimationSystem
