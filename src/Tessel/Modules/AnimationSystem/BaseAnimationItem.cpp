/*
 * Describes the settings animation items share, starts them on enable and gives their tweens a
 * common delay, ease and clock.
 */
#include "Tessel/Modules/AnimationSystem/BaseAnimationItem.hpp"

#include <glm/vec3.hpp>

#include "Engine/Data/Fields.hpp"

namespace Tessel::Modules::AnimationSystem {

void BaseAnimationItem::Describe(Engine::Fields& fields) {
  fields.Field("target", target);
  fields.Field("duration", duration, Engine::Range::AtLeast(0));
  fields.Field("delay", delay, Engine::Range::AtLeast(0));
  fields.Field("ease", ease);
  fields.Field("playAtStart", playAtStart);
}

void BaseAnimationItem::OnEnable() {
  if (playAtStart) Animate();
}

Engine::Tween& BaseAnimationItem::Configure(Engine::Tween& tween) const {
  return tween.SetDelay(delay).SetEase(ease).SetUpdate(true);
}

template <typename V>
void AnimationItemOf<V>::DescribeRange(Engine::Fields& fields) {
  BaseAnimationItem::Describe(fields);
  fields.Field("from", from);
  fields.Field("to", to);
}

// The body of DescribeRange is visible only in this file, so items of another value type need
// their own instantiation here to link.
template class AnimationItemOf<float>;
template class AnimationItemOf<glm::vec3>;

}  // namespace Tessel::Modules::AnimationSystem
