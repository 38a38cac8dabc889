/*
 * Describes the delay that effects share and resolves which object they act on.
 */
#include "Engine/Feedback/FeedbackEffect.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {

void FeedbackEffect::Describe(Fields& fields) { fields.Field("delay", delay, Range::AtLeast(0)); }

Engine::GameObject& FeedbackEffect::TargetOr(const Ref<Engine::GameObject>& target) const {
  // An unset target and a destroyed one both fall back to the effect's own object.
  if (Engine::GameObject* object = target.Get()) return *object;
  return GameObject();
}

}  // namespace Engine
