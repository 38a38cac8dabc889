/*
 * Writes the stored start position plus the sine offset at each update, so the offsets never add
 * up.
 */
#include "Tessel/Modules/AnimationSystem/MoveAnimationLoop.hpp"

#include "Engine/Scene/Transform.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AnimationSystem::MoveAnimationLoop,
                          "Tessel.Modules.AnimationSystem.MoveAnimationLoop", 0)

namespace Tessel::Modules::AnimationSystem {

void MoveAnimationLoop::OnEnable() {
  // Read again at each enable: an object moved while disabled then swings about its new place.
  _startPos = Transform().Position();
  AnimationLoop::OnEnable();
}

void MoveAnimationLoop::Apply(glm::vec3 offset) { Transform().SetPosition(_startPos + offset); }

}  // namespace Tessel::Modules::AnimationSystem
