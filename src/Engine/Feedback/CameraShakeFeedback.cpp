/*
 * Registers the shake effect and describes its data, calling the base first so that the inherited
 * delay is included; duration has a lower bound of 0.
 */
#include "Engine/Feedback/CameraShakeFeedback.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::CameraShakeFeedback, "Engine.CameraShakeFeedback", 0)

namespace Engine {

void CameraShakeFeedback::Describe(Fields& fields) {
  FeedbackEffect::Describe(fields);
  fields.Field("duration", duration, Range::AtLeast(0));
  fields.Field("amplitude", amplitude);
  fields.Field("vibrato", vibrato);
}

}  // namespace Engine
