/*
 * Supplies the scale tween for the shared play rule; the base classes set its start, delay and
 * ease.
 */
#include "Tessel/Modules/AnimationSystem/ScaleAnimationItem.hpp"

#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AnimationSystem::ScaleAnimationItem, "Tessel.Modules.AnimationSystem.ScaleAnimationItem", 0)

namespace Tessel::Modules::AnimationSystem {

// Played forwards with a delay of 0.5, the target stays at scale 0 for that half second, then
// grows.
ScaleAnimationItem::ScaleAnimationItem() : AnimationItemOf(glm::vec3(0.0f), glm::vec3(1.0f)) {}

void ScaleAnimationItem::ClearAnimation() {
  if (target) Engine::Tweens::KillTweens(*target);
}

Engine::Tween ScaleAnimationItem::TweenTo(glm::vec3 end) {
  if (!target) return {};
  return Engine::Tweens::Scale(target->Transform(), end, duration);
}

}  // namespace Tessel::Modules::AnimationSystem
