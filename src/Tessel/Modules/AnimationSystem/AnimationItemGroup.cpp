/*
 * Builds one sequence from the animations of all items, forwards or in reverse. Both public calls
 * go through Play, and enabling the component starts the forward one when playAtStart is set.
 */
#include "Tessel/Modules/AnimationSystem/AnimationItemGroup.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AnimationSystem::AnimationItemGroup,
                          "Tessel.Modules.AnimationSystem.AnimationItemGroup", 0)

namespace Tessel::Modules::AnimationSystem {

void AnimationItemGroup::Describe(Engine::Fields& fields) {
  fields.Field("playAtStart", playAtStart);
  fields.Field("items", items);
}

void AnimationItemGroup::OnEnable() {
  if (playAtStart) Animate();
}

Engine::Tween AnimationItemGroup::Animate() { return Play(false); }

Engine::Tween AnimationItemGroup::AnimateReverse() { return Play(true); }

Engine::Sequence AnimationItemGroup::Play(bool reverse) {
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  sequence.SetUpdate(true);
  // Join places each animation alongside the others instead of after them. Empty references are
  // skipped, so a group without items returns an empty sequence.
  for (const Engine::Ref<BaseAnimationItem>& item : items)
    if (item) sequence.Join(reverse ? item->AnimateReverse() : item->Animate());
  return sequence;
}

}  // namespace Tessel::Modules::AnimationSystem
