#pragma once
// A hit effect: whenever its object is enabled it pops up (0.1 s, in-back),
// shrinks away (0.1 s, out-back) and deactivates itself.
#include "Engine/Scene/Component.hpp"

namespace Quenlock::BallSystem {

class BallHit : public Engine::Component {
 public:
  static constexpr float StepSeconds = 0.1f;

  void OnEnable() override;
};

}  // namespace Quenlock::BallSystem
