/*
 * Shows the cover's group at full opacity, then scales the circle between the two sizes its
 * subclass fixed, handing the started tween back so that the caller can wait for it.
 */
#include "Tessel/Modules/SceneLoaderSystem/CircleCoverAnimation.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"
#include "Engine/UI/CanvasGroup.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::SceneLoaderSystem::FadeInAnimation,
                          "Tessel.Modules.SceneLoaderSystem.FadeInAnimation", 0)
ENGINE_REGISTER_COMPONENT(Tessel::Modules::SceneLoaderSystem::FadeOutAnimation,
                          "Tessel.Modules.SceneLoaderSystem.FadeOutAnimation", 0)

namespace Tessel::Modules::SceneLoaderSystem {

void CircleCoverAnimation::Describe(Engine::Fields& fields) {
  fields.Field("duration", duration, Engine::Range::AtLeast(0));
  fields.Field("canvasGroup", canvasGroup);
  fields.Field("circle", circle);
}

Engine::Tween CircleCoverAnimation::Animate() {
  if (canvasGroup) canvasGroup->alpha = 1.0f;
  // SceneLoader tests the returned tween before waiting, so a cover without a circle does not hold
  // up the transition.
  if (!circle) return {};
  // The start scale is given explicitly, so a replay does not depend on where an earlier tween
  // left the circle.
  return Engine::Tweens::Scale(circle->Transform(), glm::vec3(_toScale), duration)
      .From(glm::vec3(_fromScale))
      .SetUpdate(true);
}

}  // namespace Tessel::Modules::SceneLoaderSystem
