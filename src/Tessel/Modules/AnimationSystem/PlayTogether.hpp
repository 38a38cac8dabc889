#pragma once
// Plays animation items as one group: every item's way in (or, with forwards
// false, its way out) joined into a sequence that starts them together and
// ends with the last. The menus and the kit's popups move this way.
#include <vector>

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Tween/Tweens.hpp"
#include "Tessel/Modules/AnimationSystem/IAnimate.hpp"

namespace Tessel::Modules::AnimationSystem {

// unscaled: the group runs on real time; otherwise it stands still while the
// game's time scale is 0.
template <typename Item>
Engine::Sequence PlayTogether(const std::vector<Engine::Ref<Item>>& items, bool forwards, bool unscaled) {
  Engine::Sequence group = Engine::Tweens::NewSequence();
  group.SetUpdate(unscaled);
  for (const Engine::Ref<Item>& item : items)
    if (item) group.Join(forwards ? item->Animate() : item->AnimateReverse());
  return group;
}

// Every animation item on the object and below it, inactive ones included.
inline std::vector<Engine::Ref<IAnimate>> AnimatesBelow(const Engine::GameObject& object) {
  std::vector<Engine::Ref<IAnimate>> found;
  for (IAnimate* animate : object.GetComponentsInChildren<IAnimate>(true)) found.emplace_back(animate);
  return found;
}

}  // namespace Tessel::Modules::AnimationSystem
