#pragma once
// Tweens a UI group's alpha (the loading cover, menus, dialogs). Starts at
// once on scaled time like every tween; call SetUpdate(true) for real time.
#include "Engine/Tween/Tween.hpp"

namespace Engine {
class CanvasGroup;
}

namespace Tessel::Modules::Shared {

Engine::Tween GroupFade(Engine::CanvasGroup& group, float to, float duration);

}  // namespace Tessel::Modules::Shared
