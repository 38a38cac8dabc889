#pragma once
// Emits a burst from the particle system on an object (or its children).
#include "Engine/Feedback/HookedFeedback.hpp"

namespace Engine {

class ParticleBurstFeedback : public HookedFeedback<ParticleBurstFeedback> {
 public:
  Ref<Engine::GameObject> target;  // empty: the effect's own object
  int count = 0;                   // particles; 0: the particle system's own burst

  Engine::GameObject& Target() const { return TargetOr(target); }
  void Describe(Fields& fields) override;
};

}  // namespace Engine
