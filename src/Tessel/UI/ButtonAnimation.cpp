/*
 * Each pointer event starts its own 0.2 second tween on the object's transform and keeps no handle
 * to it. Enter and exit aim at absolute scales, 1.1 and 1.0, so repeated passes of the pointer do
 * not add up.
 */
#include "Tessel/UI/ButtonAnimation.hpp"

#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::ButtonAnimation, "Tessel.UI.ButtonAnimation", 0)

namespace Tessel::UI {

namespace {
constexpr float kReactionSeconds = 0.2f;
}

void ButtonAnimation::OnPointerEnter(Engine::PointerEventData&) {
  Engine::Tweens::Scale(Transform(), glm::vec3(1.1f), kReactionSeconds).SetEase(Engine::Ease::OutBack).SetUpdate(true);
}

void ButtonAnimation::OnPointerClick(Engine::PointerEventData&) {
  Engine::Tweens::PunchScale(Transform(), glm::vec3(0.1f), kReactionSeconds, 10, 1.0f).SetUpdate(true);
}

void ButtonAnimation::OnPointerExit(Engine::PointerEventData&) {
  Engine::Tweens::Scale(Transform(), glm::vec3(1.0f), kReactionSeconds).SetEase(Engine::Ease::InBack).SetUpdate(true);
}

}  // namespace Tessel::UI
