/*
 * Runs the effect as two chained scale tweens, the second started from the first one's completion
 * callback, so a full run takes 2 x 0.1 = 0.2 s.
 */
#include "Quenlock/BallSystem/BallHit.hpp"

#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BallSystem::BallHit, "Quenlock.BallSystem.BallHit", 0)

namespace Quenlock::BallSystem {

void BallHit::OnEnable() {
  Engine::Transform& transform = Transform();
  Engine::Ref<Engine::GameObject> object = &GameObject();
  Engine::Tweens::Scale(transform, glm::vec3(1.0f), StepSeconds)
      .From(glm::vec3(0.0f))
      .SetEase(Engine::Ease::InBack)
      .OnComplete([object, &transform] {
        // The object may be gone by now, and the transform is held only by reference, so this
        // check must come before it is used.
        if (!object) return;
        Engine::Tweens::Scale(transform, glm::vec3(0.0f), StepSeconds)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([object] {
              if (object) object->SetActive(false);
            });
      });
}

}  // namespace Quenlock::BallSystem
