#pragma once
// The custom loading cover: a circle in its own UI group whose uniform scale
// is tweened on unscaled time with the project's default ease. The group is
// shown at once and never hidden again here: the circle itself covers and
// uncovers the screen. FadeInAnimation grows it from 0 to 50, FadeOutAnimation
// shrinks it from 50 to 0.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Tween/Tween.hpp"

namespace Engine {
class CanvasGroup;
}

namespace Tessel::Modules::SceneLoaderSystem {

class CircleCoverAnimation : public Engine::Component {
 public:
  float duration = 0.5f;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::GameObject> circle;

  // Starts the circle's tween and returns it (empty without a circle).
  Engine::Tween Animate();
  void Describe(Engine::Fields& fields) override;

 protected:
  CircleCoverAnimation(float fromScale, float toScale) : _fromScale(fromScale), _toScale(toScale) {}

 private:
  float _fromScale;
  float _toScale;
};

class FadeInAnimation : public CircleCoverAnimation {
 public:
  FadeInAnimation() : CircleCoverAnimation(0.0f, 50.0f) {}
};

class FadeOutAnimation : public CircleCoverAnimation {
 public:
  FadeOutAnimation() : CircleCoverAnimation(50.0f, 0.0f) {}
};

}  // namespace Tessel::Modules::SceneLoaderSystem
