#pragma once

namespace Tessel::Gameplay {

// A component on an ObjectLevel's object or below it that hears about its
// level and experience. The object level finds its listeners once, when it is
// created. A level-up reaches listeners as OnLevelChanged; OnLevelUp is for
// implementers that want it, the object level itself raises only its event.
class IObjectLevelListener {
 public:
  virtual ~IObjectLevelListener() = default;
  virtual void OnLevelChanged(int newLevel) = 0;
  virtual void OnXpChanged(int newXp) = 0;
  virtual void OnLevelUp(int newLevel) = 0;
};

}  // namespace Tessel::Gameplay
