/*
 * While enabled, it turns each collected power-up into three tweens on its own object: a move, a
 * scale and a fade. Show takes the text from NameOf, maps the world point through the main camera
 * to an anchored position, and clears the previous tweens before it starts new ones. A group alpha
 * of 0 is the resting state: OnEnable sets it and the fade returns to it.
 */
#include "Quenlock/UI/PowerUpNamePopup.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UILayout.hpp"
#include "Quenlock/PowerUpSystem/PowerUpInteractor.hpp"
#include "Tessel/Modules/Shared/GroupFade.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::UI::PowerUpNamePopup, "Quenlock.UI.PowerUpNamePopup", 0)

namespace Quenlock::UI {

using PowerUpSystem::PowerUpInteractor;
using PowerUpSystem::PowerUpType;

namespace {
constexpr float kPopSeconds = 0.2f;
constexpr float kPopFromScale = 0.85f;
}  // namespace

void PowerUpNamePopup::Describe(Engine::Fields& fields) {
  fields.Field("threeBallName", threeBallName);
  fields.Field("shooterName", shooterName);
  fields.Field("powerName", powerName);
  fields.Field("label", label);
  fields.Field("rise", rise);
  // The lower bound is kPopSeconds because the fade lasts duration - kPopSeconds, which must not
  // be negative.
  fields.Field("duration", duration, Engine::Range::AtLeast(kPopSeconds));
}

const std::string& PowerUpNamePopup::NameOf(PowerUpType type) const {
  switch (type) {
    case PowerUpType::ThreeBall: return threeBallName;
    case PowerUpType::Shooter: return shooterName;
    case PowerUpType::Power: break;
  }
  // Power ends up here, and so would a value outside the enum, so every path returns a valid
  // reference.
  return powerName;
}

void PowerUpNamePopup::OnEnable() {
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->alpha = 0.0f;
  PowerUpInteractor::OnAnyPowerUpCollected().Add(this, &PowerUpNamePopup::Show);
}

void PowerUpNamePopup::OnDisable() { PowerUpInteractor::OnAnyPowerUpCollected().Remove(this, &PowerUpNamePopup::Show); }

void PowerUpNamePopup::Show(PowerUpType type, glm::vec3 where) {
  const Engine::Camera* camera = Engine::Camera::Main();
  auto* group = GetComponent<Engine::CanvasGroup>();
  if (!label || !group || !camera) return;
  label->SetText(NameOf(type));
  Engine::GameObject& shown = GameObject();
  const glm::vec3 screen = camera->WorldToScreenPoint(where);
  const glm::vec2 at = Engine::UILayout::AnchoredPositionAt(shown, {screen.x, screen.y});
  Engine::CanvasGroup& fading = *group;
  // The move, scale and fade have different targets, so each is cleared by itself; a leftover
  // tween would keep writing against the new one.
  Engine::Tweens::KillTweens(shown);
  Engine::Tweens::KillTweens(shown.Transform());
  Engine::Tweens::KillTweens(fading);
  fading.alpha = 1.0f;
  Engine::Tweens::MoveAnchored(shown, at + glm::vec2(0.0f, rise), duration)
      .From(at)
      .SetEase(Engine::Ease::OutCubic)
      .SetUpdate(true);
  Engine::Tweens::Scale(shown.Transform(), glm::vec3(1.0f), kPopSeconds)
      .From(glm::vec3(kPopFromScale, kPopFromScale, 1.0f))
      .SetEase(Engine::Ease::OutBack)
      .SetUpdate(true);
  // With the default duration of 0.9 the fade waits 0.2 s and runs 0.7 s, so it ends together with
  // the rise.
  Tessel::Modules::Shared::GroupFade(fading, 0.0f, duration - kPopSeconds)
      .SetDelay(kPopSeconds)
      .SetEase(Engine::Ease::InQuad)
      .SetUpdate(true);
}

}  // namespace Quenlock::UI
