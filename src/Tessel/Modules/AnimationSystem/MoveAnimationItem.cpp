/*
 * Supplies the move for the shared play rule: a tween of the anchored position that lasts
 * `duration`.
 */
#include "Tessel/Modules/AnimationSystem/MoveAnimationItem.hpp"

#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AnimationSystem::MoveAnimationItem, "Tessel.Modules.AnimationSystem.MoveAnimationItem", 0)

namespace Tessel::Modules::AnimationSystem {

// Both ends default to zero, so an item whose range is left unset holds its target at the zero
// position.
MoveAnimationItem::MoveAnimationItem() : AnimationItemOf(glm::vec3(0.0f), glm::vec3(0.0f)) {}

void MoveAnimationItem::ClearAnimation() {
  if (target) Engine::Tweens::KillTweens(*target);
}

Engine::Tween MoveAnimationItem::TweenTo(glm::vec3 end) {
  if (!target) return {};
  return Engine::Tweens::MoveAnchored(*target, end, duration);
}

}  // namespace Tessel::Modules::AnimationSystem
