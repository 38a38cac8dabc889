/*
 * Adds the sine offset to the scale stored at creation and picks the clock that drives the shared
 * timer.
 */
#include "Tessel/Modules/AnimationSystem/ScaleAnimationLoop.hpp"

#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Transform.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AnimationSystem::ScaleAnimationLoop,
                          "Tessel.Modules.AnimationSystem.ScaleAnimationLoop", 0)

namespace Tessel::Modules::AnimationSystem {

void ScaleAnimationLoop::Describe(Engine::Fields& fields) {
  AnimationLoop::Describe(fields);
  fields.Field("timeIndependent", timeIndependent);
}

void ScaleAnimationLoop::OnCreate() { _startScale = Transform().LocalScale(); }

// Chosen anew at each update, so switching timeIndependent changes the pace but keeps the phase.
float ScaleAnimationLoop::Step() const {
  return timeIndependent ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
}

// Added, not multiplied: a magnitude of 0.1 swings a scale of 1 between 0.9 and 1.1, and a scale
// of 2 between 1.9 and 2.1.
void ScaleAnimationLoop::Apply(glm::vec3 offset) { Transform().SetLocalScale(_startScale + offset); }

}  // namespace Tessel::Modules::AnimationSystem
