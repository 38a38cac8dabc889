/*
 * Plays a list of effects, performing undelayed ones directly in list order and starting one
 * routine for each delayed one.
 */
#include "Engine/Feedback/FeedbackPlayer.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::FeedbackPlayer, "Engine.FeedbackPlayer", 0)

namespace Engine {

void FeedbackPlayer::Describe(Fields& fields) {
  fields.Field("feedbacks", feedbacks);
  fields.Field("unscaledTime", unscaledTime);
}

void FeedbackPlayer::Play() {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("Feedbacks on the inactive " + GameObject().Name() + " are not played");
    return;
  }
  for (const Ref<FeedbackEffect>& ref : feedbacks) {
    FeedbackEffect* effect = ref.Get();
    // One missing or disabled effect does not stop the rest of the list.
    if (!effect || !effect->IsActiveAndEnabled()) continue;
    if (effect->delay > 0.0f)
      StartRoutine(PerformLater(ref, effect->delay, unscaledTime));
    else
      effect->Perform(unscaledTime);
  }
}

// The Ref is taken by value because the routine outlives Play's loop; it is resolved again after
// the wait, when the effect may be gone.
Routine FeedbackPlayer::PerformLater(Ref<FeedbackEffect> effect, float delay, bool unscaled) {
  co_await (unscaled ? WaitRealSeconds(delay) : WaitSeconds(delay));
  if (FeedbackEffect* live = effect.Get(); live && live->IsActiveAndEnabled()) live->Perform(unscaled);
}

}  // namespace Engine
