#pragma once
// Finds where a script's "tap NAME" lands: on the centre of the rectangle of an
// active UI object on an enabled canvas whose name is NAME, or whose path from
// its root ends with NAME ("Pause/Card/Settings").
//  - Of several, the topmost one a pointer at its centre would reach (the
//    object or something below it) wins, as the event system would route it:
//    a group fading in that already takes the pointer takes the tap too.
//  - When something else covers every one of them, the tap lands on the
//    topmost one that can be seen (its group not fully transparent), and the
//    cover takes it, as it would take a player's finger.
//  - "NAME[N]" is the N-th (from 1) of those a pointer would reach, in draw
//    order (the reading order of a laid-out page): "Level Slot[3]".
#include <cstddef>
#include <string>
#include <string_view>

#include "Engine/Input/TapTargetFinder.hpp"
#include "Engine/Scene/RuntimeSystem.hpp"

namespace Engine {

class GameObject;

class UITapFinder : public RuntimeSystem, public TapTargetFinder {
 public:
  bool TryFindTapTarget(std::string_view nameOrPath, glm::vec2& point, std::string& problem) const override;

  // Whether the object is the one named: its name, or the end of its path after a "/".
  static bool IsNamed(const GameObject& object, std::string_view nameOrPath);
  // Splits "NAME[N]" into NAME and N; N is 0 without a well-formed index.
  static std::size_t TakeIndex(std::string_view& nameOrPath);
};

}  // namespace Engine
