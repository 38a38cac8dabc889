#pragma once
// A designer-set animation of one property of one UI element, from a start to
// an end value. Every item tween runs on real time, so the UI moves while the
// game is paused. Concrete items derive from AnimationItemOf below.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Tween/Ease.hpp"
#include "Tessel/Modules/AnimationSystem/IAnimate.hpp"

namespace Tessel::Modules::AnimationSystem {

class BaseAnimationItem : public Engine::Component, public IAnimate {
 public:
  Engine::Ref<Engine::GameObject> target;
  float duration = 0.5f;
  float delay = 0.0f;
  Engine::Ease ease = Engine::Ease::InOutSine;
  bool playAtStart = true;

  void Describe(Engine::Fields& fields) override;

  // Kills every running tween on the item's target, without completing it.
  virtual void ClearAnimation() = 0;
  Engine::Tween Animate() override = 0;
  Engine::Tween AnimateReverse() override = 0;

 protected:
  void OnEnable() override;  // plays forwards when playAtStart is on
  // The item's delay and ease, on real time.
  Engine::Tween& Configure(Engine::Tween& tween) const;
};

// The shared play rule of the four items: clear, jump to the start value at
// once (during the delay too), then tween to the end value.
template <typename V>
class AnimationItemOf : public BaseAnimationItem {
 public:
  Engine::Tween Animate() override { return Play(from, to); }
  Engine::Tween AnimateReverse() override { return Play(to, from); }

  V from;
  V to;

 protected:
  AnimationItemOf(V fromDefault, V toDefault) : from(fromDefault), to(toDefault) {}
  void DescribeRange(Engine::Fields& fields);
  // A playing tween of the item's property toward `end`; empty without a target.
  virtual Engine::Tween TweenTo(V end) = 0;

 private:
  Engine::Tween Play(V start, V end) {
    ClearAnimation();
    Engine::Tween tween = TweenTo(end);
    tween.From(start);
    return Configure(tween);
  }
};

}  // namespace Tessel::Modules::AnimationSystem
