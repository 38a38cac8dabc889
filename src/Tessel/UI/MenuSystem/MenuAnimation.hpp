#pragma once
// The way in and out of a Menu on the same object: the items of openAnimation
// play forwards together, those of closeAnimation in reverse together, in one
// sequence on real time (so menus move while the game is paused). Starting one
// way kills the sequence of the other, without completing it.
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Tween/Sequence.hpp"
#include "Tessel/Modules/AnimationSystem/BaseAnimationItem.hpp"

namespace Tessel::UI::MenuSystem {

class MenuAnimation : public Engine::Component {
 public:
  using Item = Engine::Ref<Modules::AnimationSystem::BaseAnimationItem>;
  std::vector<Item> openAnimation;
  std::vector<Item> closeAnimation;

  bool HasAnimation(bool open) const { return !(open ? openAnimation : closeAnimation).empty(); }
  Engine::Tween Open() { return Play(openAnimation, true); }
  Engine::Tween Close() { return Play(closeAnimation, false); }

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Tween Play(const std::vector<Item>& items, bool forwards);

  Engine::Sequence _sequence;
};

}  // namespace Tessel::UI::MenuSystem
