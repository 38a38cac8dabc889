/*
 * Builds each rotation afresh from the one stored at creation, so enabling again does not shift
 * the centre.
 */
#include "Tessel/Modules/AnimationSystem/RotateAnimationLoop.hpp"

#include "Engine/Scene/Transform.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AnimationSystem::RotateAnimationLoop,
                          "Tessel.Modules.AnimationSystem.RotateAnimationLoop", 0)

namespace Tessel::Modules::AnimationSystem {

void RotateAnimationLoop::OnCreate() { _startRot = Transform().Rotation(); }

void RotateAnimationLoop::Apply(glm::vec3 offset) {
  // The order matters: with the factors swapped, the offset would turn about the world axes.
  Transform().SetRotation(_startRot * Engine::Transform::FromEulerDegrees(offset));
}

}  // namespace Tessel::Modules::AnimationSystem
