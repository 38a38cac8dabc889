#pragma once
// Shakes the main camera: it jitters by up to amplitude world units around its
// rest position for duration seconds, then rests again.
#include "Engine/Feedback/HookedFeedback.hpp"

namespace Engine {

class CameraShakeFeedback : public HookedFeedback<CameraShakeFeedback> {
 public:
  float duration = 0.2f;
  float amplitude = 0.1f;
  int vibrato = 10;  // swings over the duration

  void Describe(Fields& fields) override;
};

}  // namespace Engine
