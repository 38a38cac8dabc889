#include "Engine/Feedback/PunchFeedback.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::PunchFeedback, "Engine.PunchFeedback", 0)

namespace Engine {

void PunchFeedback::Describe(Fields& fields) {
  FeedbackEffect::Describe(fields);
  fields.Field("target", target);
  fields.Field("property", property);
  fields.Field("punch", punch);
  fields.Field("duration", duration);
  fields.Field("vibrato", vibrato);
  fields.Field("elasticity", elasticity);
}

}  // namespace Engine
