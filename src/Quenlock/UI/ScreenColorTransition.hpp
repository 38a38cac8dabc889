#pragma once
// A full-screen colour fade on a camera: the camera's image is drawn through
// the "Hidden/ScreenColorTransition" effect, blended towards `color` by
// `alpha`. Two resting states: clear (disabled, alpha 0) and covered (enabled,
// alpha 1); a fade moves between them at 1 / its duration per second of game
// time. Without the effect's shader the fade switches itself off for good.
#include <memory>

#include "Engine/Core/Color.hpp"
#include "Engine/Render/Material.hpp"
#include "Engine/Scene/Component.hpp"

namespace Quenlock::UI {

class ScreenColorTransition : public Engine::Component {
 public:
  static constexpr const char* ShaderName = "Hidden/ScreenColorTransition";

  Engine::Color color = Engine::Color::Black();
  bool fadeIn = false;  // start covered and clear
  float duration = 1.0f;
  float alpha = 0.0f;  // how much of the colour covers the image
  float delta = 0.0f;  // change of alpha per second

  void BeginFadeIn() { BeginFadeIn(duration); }
  void BeginFadeIn(float seconds) { Begin(-1.0f / seconds); }
  void BeginFadeIn(float seconds, Engine::Color fadeColor);
  void BeginFadeOut() { BeginFadeOut(duration); }
  void BeginFadeOut(float seconds) { Begin(1.0f / seconds); }
  void BeginFadeOut(float seconds, Engine::Color fadeColor);

  const Engine::Material* Material() const { return _material.get(); }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnAfterRender(Engine::RenderTarget& target) override;

 private:
  void Begin(float newDelta);

  std::unique_ptr<Engine::Material> _material;
};

}  // namespace Quenlock::UI
