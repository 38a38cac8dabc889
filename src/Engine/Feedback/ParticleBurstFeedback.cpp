/*
 * Registers the particle burst effect and describes its target and count after the inherited
 * delay; count has a lower bound of 0.
 */
#include "Engine/Feedback/ParticleBurstFeedback.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::ParticleBurstFeedback, "Engine.ParticleBurstFeedback", 0)

namespace Engine {

void ParticleBurstFeedback::Describe(Fields& fields) {
  FeedbackEffect::Describe(fields);
  fields.Field("target", target);
  fields.Field("count", count, Range::AtLeast(0));
}

}  // namespace Engine
