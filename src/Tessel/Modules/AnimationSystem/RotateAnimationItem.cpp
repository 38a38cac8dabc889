/*
 * Supplies the rotation for the shared play rule, as a tween on the target's transform.
 */
#include "Tessel/Modules/AnimationSystem/RotateAnimationItem.hpp"

#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AnimationSystem::RotateAnimationItem, "Tessel.Modules.AnimationSystem.RotateAnimationItem", 0)

namespace Tessel::Modules::AnimationSystem {

RotateAnimationItem::RotateAnimationItem() : AnimationItemOf(glm::vec3(0.0f), glm::vec3(0.0f)) {}

void RotateAnimationItem::ClearAnimation() {
  if (target) Engine::Tweens::KillTweens(*target);
}

Engine::Tween RotateAnimationItem::TweenTo(glm::vec3 end) {
  // Without a target the empty tween still goes through From, SetDelay, SetEase and SetUpdate in
  // the base classes.
  if (!target) return {};
  return Engine::Tweens::Rotate(target->Transform(), end, duration);
}

}  // namespace Tessel::Modules::AnimationSystem
