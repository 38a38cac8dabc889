/*
 * Registers the colour flash effect and describes its target, colour and duration after the
 * inherited delay; the flash itself is left to the installed handler.
 */
#include "Engine/Feedback/ColorFlashFeedback.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::ColorFlashFeedback, "Engine.ColorFlashFeedback", 0)

namespace Engine {

void ColorFlashFeedback::Describe(Fields& fields) {
  FeedbackEffect::Describe(fields);
  fields.Field("target", target);
  fields.Field("color", color);
  fields.Field("duration", duration, Range::AtLeast(0));
}

}  // namespace Engine
