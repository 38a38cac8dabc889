#pragma once
// The short scale punch a value display gives its icon on a change: every
// tween on the icon stops where it is, the scale goes back to 1 and swings
// out by 0.1 and back within 0.2 s (10 swings, full elasticity).
//
// Restarting a punch that began in the same frame would show the same frame,
// so a value that changes 500 times in one frame starts one punch.
#include "Engine/Tween/Tween.hpp"

namespace Engine {
class Transform;
}

namespace Tessel::Modules::Shared {

class IconPunch {
 public:
  void Play(Engine::Transform& icon);

 private:
  Engine::Tween _tween;
  long long _frame = -1;
};

}  // namespace Tessel::Modules::Shared
