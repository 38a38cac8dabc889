/*
 * Registers and performs the punch effect, which starts its tween directly instead of going
 * through a handler. Each effect remembers its last tween, so a replay can end that one first.
 */
#include "Engine/Feedback/PunchFeedback.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"

ENGINE_REGISTER_COMPONENT(Engine::PunchFeedback, "Engine.PunchFeedback", 0)

namespace Engine {

void PunchFeedback::Describe(Fields& fields) {
  FeedbackEffect::Describe(fields);
  fields.Field("target", target);
  fields.Field("property", property);
  fields.Field("punch", punch);
  fields.Field("duration", duration, Range::AtLeast(0));
  fields.Field("vibrato", vibrato);
  fields.Field("elasticity", elasticity);
}

void PunchFeedback::Perform(bool unscaledTime) {
  // A new punch starts from where the target is: from rest, not mid-swing.
  _punch.Kill(true);
  Engine::Transform& transform = Target().Transform();
  // Only Position is tested; the other value, Scale, takes the second branch.
  _punch = property == PunchProperty::Position
               ? Tweens::PunchPosition(transform, punch, duration, vibrato, elasticity)
               : Tweens::PunchScale(transform, punch, duration, vibrato, elasticity);
  // The clock is chosen on every Perform, as each one makes a new tween.
  _punch.SetUpdate(unscaledTime);
}

}  // namespace Engine
