#pragma once
// An experience level for any object. Experience accumulates; each time it
// reaches the current level's threshold, MaxXp() = initXp + level x addXpOnLevel,
// the object levels up and the surplus carries over.
//
// Level and experience live in the preferences store under "CurrentLevelKey"
// and "CurrentXpKey" followed by the object's name, read when the component is
// created and written whenever they change. Objects of the same name share
// that record; a warning says so when two of them are alive at once.
#include <string>

#include "Engine/Core/Event.hpp"
#include "Engine/Scene/Component.hpp"
#include "Tessel/Gameplay/ComponentListeners.hpp"
#include "Tessel/Gameplay/IObjectLevelListener.hpp"

namespace Tessel::Gameplay {

class ObjectLevel : public Engine::Component {
 public:
  static constexpr const char* CurrentLevelKey = "CurrentLevelKey";
  static constexpr const char* CurrentXpKey = "CurrentXpKey";

  int initLevel = 1;  // the level of an object with nothing stored
  // Designer data only: levels are not capped.
  bool hasMaxLevel = false;
  int maxLevel = 1;
  int initXp = 20;       // the threshold at level 0; thresholds must stay above 0
  int addXpOnLevel = 1;  // how much the threshold grows per level

  Engine::Event<int> OnLevelChanged;
  Engine::Event<int> OnXpChanged;
  Engine::Event<int> OnLevelUp;  // the level a level-up reached, after its OnLevelChanged

  int CurrentLevel() const { return _currentLevel; }
  int CurrentXp() const { return _currentXp; }
  int MaxXp() const;

  // Adds experience and levels up as often as it reaches the threshold.
  // Experience never falls below 0 and never wraps past the range of an int.
  void AddXp(int xpAmount);
  // Writes both values again, changed or not.
  void Save();

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void SetCurrentLevel(int level);
  void SetCurrentXp(int xp);
  long long Threshold() const;
  std::string LevelKey() const;
  std::string XpKey() const;
  void WarnOfNamesake() const;

  ComponentListeners<IObjectLevelListener> _objectLevelListeners;
  int _currentLevel = 0;
  int _currentXp = 0;
};

}  // namespace Tessel::Gameplay
