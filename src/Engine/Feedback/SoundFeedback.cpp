/*
 * Registers the sound effect as a component and describes its designer fields after the base
 * effect's; volume and pitch are bounded below by 0.
 */
#include "Engine/Feedback/SoundFeedback.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::SoundFeedback, "Engine.SoundFeedback", 0)

namespace Engine {

void SoundFeedback::Describe(Fields& fields) {
  FeedbackEffect::Describe(fields);
  fields.Field("soundName", soundName, Names::IdOf("sound"));
  fields.Field("volume", volume, Range::AtLeast(0));
  fields.Field("pitch", pitch, Range::AtLeast(0));
}

}  // namespace Engine
