/*
 * Fades a canvas group through a getter and a setter for its alpha; the group, not `target`,
 * decides whether there is anything to play or to kill.
 */
#include "Tessel/Modules/AnimationSystem/FadeAnimationItem.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AnimationSystem::FadeAnimationItem,
                          "Tessel.Modules.AnimationSystem.FadeAnimationItem", 0)

namespace Tessel::Modules::AnimationSystem {

FadeAnimationItem::FadeAnimationItem() : AnimationItemOf(0.0f, 1.0f) {}

void FadeAnimationItem::Describe(Engine::Fields& fields) {
  DescribeRange(fields);
  fields.Field("canvasGroup", canvasGroup);
}

void FadeAnimationItem::OnCreate() {
  // An assigned group wins; the lookup only fills an empty reference.
  if (!canvasGroup) canvasGroup.Reset(GetComponent<Engine::CanvasGroup>());
}

void FadeAnimationItem::ClearAnimation() {
  if (canvasGroup) Engine::Tweens::KillTweens(*canvasGroup);
}

Engine::Tween FadeAnimationItem::TweenTo(float end) {
  if (!canvasGroup) return {};
  Engine::CanvasGroup& group = *canvasGroup;
  // The lambdas hold a plain reference to the group, so they are valid only while it lives.
  return Engine::Tweens::To<float>(
      group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, end, duration);
}

}  // namespace Tessel::Modules::AnimationSystem
