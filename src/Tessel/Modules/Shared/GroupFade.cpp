#include "Tessel/Modules/Shared/GroupFade.hpp"

#include "Engine/Tween/Tweens.hpp"
#include "Engine/UI/CanvasGroup.hpp"

namespace Tessel::Modules::Shared {

Engine::Tween GroupFade(Engine::CanvasGroup& group, float to, float duration) {
  // The group's own life guards both lambdas (a destroyed group kills the tween).
  return Engine::Tweens::To<float>(
      group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, to, duration);
}

}  // namespace Tessel::Modules::Shared
