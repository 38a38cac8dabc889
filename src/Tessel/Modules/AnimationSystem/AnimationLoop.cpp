/*
 * Advances a timer each frame and hands the derived loop a sine-scaled offset to apply.
 */
#include "Tessel/Modules/AnimationSystem/AnimationLoop.hpp"

#include <cmath>

#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"

namespace Tessel::Modules::AnimationSystem {

void AnimationLoop::Describe(Engine::Fields& fields) {
  fields.Field("magnitudeX", magnitudeX);
  fields.Field("magnitudeY", magnitudeY);
  fields.Field("magnitudeZ", magnitudeZ);
  fields.Field("speed", speed, Engine::Range::AtLeast(0));
  fields.Field("resetOnEnable", resetOnEnable);
}

void AnimationLoop::OnEnable() {
  // Without the reset, the sine resumes at the phase where it stopped.
  if (resetOnEnable) _timer = 0.0f;
}

float AnimationLoop::Step() const { return Engine::Time::DeltaTime(); }

void AnimationLoop::OnUpdate() {
  _timer += Step();
  // At speed 5 the sine peaks after about 0.31 s, when the offset equals the full magnitudes.
  const float s = std::sin(_timer * speed);
  Apply(glm::vec3(magnitudeX, magnitudeY, magnitudeZ) * s);
}

}  // namespace Tessel::Modules::AnimationSystem
