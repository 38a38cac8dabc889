/*
 * Changes alpha by delta per second and draws the camera's image through the material with the
 * result. Begin sets direction and speed and enables the component. OnUpdate disables it when
 * alpha is back at 0, but leaves it enabled at 1, so the cover keeps being drawn. A fade starts
 * from the current alpha: from 0.5 it needs only half of its seconds.
 */
#include "Quenlock/UI/ScreenColorTransition.hpp"

#include <algorithm>

#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::UI::ScreenColorTransition, "Quenlock.UI.ScreenColorTransition", 0)

namespace Quenlock::UI {

void ScreenColorTransition::Describe(Engine::Fields& fields) {
  fields.Field("color", color);
  fields.Field("fadeIn", fadeIn);
  fields.Field("duration", duration, Engine::Range::AtLeast(0));
  fields.Field("alpha", alpha, Engine::Range::Between(0, 1));
  fields.Field("delta", delta);
}

void ScreenColorTransition::OnCreate() {
  _material = Engine::Material::Create(ShaderName);
  if (!_material) {
    SetEnabled(false);
    return;
  }
  if (fadeIn) {
    alpha = 1.0f;
    delta = -1.0f / duration;
  } else {
    alpha = 0.0f;
    SetEnabled(false);
  }
}

void ScreenColorTransition::BeginFadeIn(float seconds, Engine::Color fadeColor) {
  color = fadeColor;
  BeginFadeIn(seconds);
}

void ScreenColorTransition::BeginFadeOut(float seconds, Engine::Color fadeColor) {
  color = fadeColor;
  BeginFadeOut(seconds);
}

void ScreenColorTransition::Begin(float newDelta) {
  if (!_material) return;  // no shader: off for good
  delta = newDelta;
  SetEnabled(true);
}

void ScreenColorTransition::OnUpdate() {
  // A fade out over 2 s has a delta of 0.5, so a frame of 0.1 s adds 0.05.
  alpha += delta * Engine::Time::DeltaTime();
  if (alpha < 0.0f) {
    alpha = 0.0f;
    SetEnabled(false);
    return;
  }
  alpha = std::min(alpha, 1.0f);
  // An alpha of exactly 0 passes the test above and has to be caught here.
  if (alpha == 0.0f) SetEnabled(false);
}

void ScreenColorTransition::OnAfterRender(Engine::RenderTarget& target) {
  if (!_material) return;
  _material->color = color;
  _material->SetFloat("_Alpha", alpha);
  target.Blit(*_material);
}

}  // namespace Quenlock::UI
