#pragma once
// Something that plays a UI animation forwards or backwards and hands back the
// running tween, so callers can join it into their own sequences.
#include "Engine/Tween/Tween.hpp"

namespace Tessel::Modules::AnimationSystem {

class IAnimate {
 public:
  virtual ~IAnimate() = default;
  virtual Engine::Tween Animate() = 0;
  virtual Engine::Tween AnimateReverse() = 0;
};

}  // namespace Tessel::Modules::AnimationSystem
