/*
 * Records a centre on enable and places the object at that centre plus each frame's offset, in
 * anchored or world coordinates.
 */
#include "Tessel/Modules/AnimationSystem/MoveAnimationLoop.hpp"

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Transform.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AnimationSystem::MoveAnimationLoop,
                          "Tessel.Modules.AnimationSystem.MoveAnimationLoop", 0)

namespace Tessel::Modules::AnimationSystem {

void MoveAnimationLoop::OnEnable() {
  const Engine::RectTransform* rect = GameObject().Rect();
  _startPos = rect ? glm::vec3(rect->anchoredPosition, Transform().LocalPosition().z) : Transform().Position();
  AnimationLoop::OnEnable();
}

void MoveAnimationLoop::Apply(glm::vec3 offset) {
  // Measured from the fixed centre, not the current position, so offsets do not add up from frame
  // to frame.
  const glm::vec3 at = _startPos + offset;
  Engine::RectTransform* rect = GameObject().Rect();
  if (!rect) return Transform().SetPosition(at);
  rect->anchoredPosition = glm::vec2(at);
  // Only z is replaced; x and y go back as they were read.
  glm::vec3 local = Transform().LocalPosition();
  local.z = at.z;
  Transform().SetLocalPosition(local);
}

}  // namespace Tessel::Modules::AnimationSystem
