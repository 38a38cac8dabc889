#pragma once
// Keeps its object (test tools, a debug panel's button) out of the game
// unless the kit's DebugControl switch is on.
#include "Engine/Scene/Component.hpp"

namespace Tessel::UI {

class DebugControlOnly : public Engine::Component {
 public:
  void OnCreate() override;
};

}  // namespace Tessel::UI
