#pragma once
// Tweens the alpha of a UI group (by default from 0 to 1). The group is the one
// on the item's own object when none is assigned.
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Tessel/Modules/AnimationSystem/BaseAnimationItem.hpp"

namespace Tessel::Modules::AnimationSystem {

class FadeAnimationItem : public AnimationItemOf<float> {
 public:
  FadeAnimationItem();
  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void ClearAnimation() override;

  Engine::Ref<Engine::CanvasGroup> canvasGroup;

 protected:
  Engine::Tween TweenTo(float end) override;
};

}  // namespace Tessel::Modules::AnimationSystem
