#pragma once
// Plays its items together, on real time: each starts after its own delay and
// the sequence ends with the last of them. Keeps no hold on the sequences it
// makes and never stops an earlier one.
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Tween/Sequence.hpp"
#include "Tessel/Modules/AnimationSystem/BaseAnimationItem.hpp"

namespace Tessel::Modules::AnimationSystem {

class AnimationItemGroup : public Engine::Component, public IAnimate {
 public:
  bool playAtStart = true;
  std::vector<Engine::Ref<BaseAnimationItem>> items;

  void Describe(Engine::Fields& fields) override;
  Engine::Tween Animate() override;
  Engine::Tween AnimateReverse() override;

 protected:
  void OnEnable() override;

 private:
  Engine::Sequence Play(bool reverse);
};

}  // namespace Tessel::Modules::AnimationSystem
