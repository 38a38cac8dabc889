#pragma once
// A designer-made feedback sequence: a list of effects (components on this
// object or elsewhere), each with its own delay. Play starts all of them: an
// effect without delay is done inside the call, the others from routines of
// the player, on scaled time (paused with the game) or, with unscaledTime, on
// real time; what lasts of an effect (a punch, a shake) runs on that clock too. Effects that are disabled, on an inactive object or destroyed
// are skipped, whether at Play or when their delay is over. Playing again
// before a sequence ended starts a second one alongside; deactivating the
// player's object or Stop drops what has not been done yet.
#include <vector>

#include "Engine/Feedback/FeedbackEffect.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Scene/Routine.hpp"

namespace Engine {

class FeedbackPlayer : public Component {
 public:
  std::vector<Ref<FeedbackEffect>> feedbacks;
  bool unscaledTime = false;

  // Does nothing (and warns) while the player is inactive: its routines cannot run.
  void Play();
  void Stop() { StopAllRoutines(); }

  void Describe(Fields& fields) override;

 private:
  Routine PerformLater(Ref<FeedbackEffect> effect, float delay, bool unscaled);
};

}  // namespace Engine
