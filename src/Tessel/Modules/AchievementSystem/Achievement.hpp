#pragma once
// A goal the player reaches once and keeps. Each concrete kind decides what
// counts towards it and calls Complete() when it is reached (Complete does not
// look whether it was reached before: the kinds do). Completion is stored under
// "AchievementsKey" + the name in the key-value save store at the next Save.
//
// An achievement is a designer asset: it lives for the whole run, and the
// achievement manager sets it up when the kit boots.
#include <string>

#include "Engine/Core/Event.hpp"
#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Tessel::Modules::AchievementSystem {

class AchievementManager;

class Achievement : public Engine::Asset {
 public:
  static constexpr const char* AchievementsKey = "AchievementsKey";

  const std::string& AchievementName() const { return achievementName; }
  const std::string& Description() const { return description; }
  bool IsAchieved() const { return _isAchieved; }

  // Raised after completion, once the manager has been told.
  Engine::Event<> OnAchieved;

  // Overridable steps, in slot order.
  // Remembers the manager and reads whether the achievement was reached.
  virtual void Setup(AchievementManager& achievementManager);
  // Marks it reached, tells the manager, then raises OnAchieved.
  virtual void Complete();
  // Writes whether it was reached, when something changed since it was read.
  virtual void Save();

  // What the manager's save calls: Save (the most-derived one) while something
  // changed, then clears the changed flag, so a save writes only what changed
  // since the last one.
  void SaveChanges();

  void Describe(Engine::Fields& fields) override;

 protected:
  std::string SaveKey() const { return AchievementsKey + achievementName; }

  std::string achievementName = "Name";
  std::string description = "Description";
  bool _hasChanged = false;

 private:
  void SetIsAchieved(bool value) { _isAchieved = value; }

  bool _isAchieved = false;
  Engine::Ref<AchievementManager> _achievementManager;
};

}  // namespace Tessel::Modules::AchievementSystem
