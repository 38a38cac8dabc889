/*
 * Turns experience gains into level-ups and keeps both numbers in the preferences store. AddXp
 * works on a local total and passes results through SetCurrentLevel and SetCurrentXp, which skip
 * an unchanged value and otherwise update the field, raise the event, call the listeners and write
 * the store, in that order. OnCreate loads through the same two setters, so a stored value that
 * differs from the fields' initial 0 is announced as a change.
 */
#include "Tessel/Gameplay/ObjectLevel.hpp"

#include <algorithm>
#include <limits>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Store/Preferences.hpp"
#include "Engine/Store/SaveBatch.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Gameplay::ObjectLevel, "Tessel.Gameplay.ObjectLevel", 0)

namespace Tessel::Gameplay {
namespace {
constexpr long long kIntMax = std::numeric_limits<int>::max();
}  // namespace

void ObjectLevel::Describe(Engine::Fields& fields) {
  fields.Field("initLevel", initLevel, Engine::Range::AtLeast(1));
  fields.Field("hasMaxLevel", hasMaxLevel);
  fields.Field("maxLevel", maxLevel, Engine::Range::AtLeast(1));
  fields.Field("initXp", initXp, Engine::Range::AtLeast(0));
  fields.Field("addXpOnLevel", addXpOnLevel, Engine::Range::AtLeast(0));
}

void ObjectLevel::OnCreate() {
  // Must come before the setters below, which already notify the listeners found here.
  _objectLevelListeners.Find(GameObject());
  WarnOfNamesake();
  SetCurrentLevel(Engine::Preferences::GetInt(LevelKey(), initLevel));
  SetCurrentXp(Engine::Preferences::GetInt(XpKey(), 0));
}

int ObjectLevel::MaxXp() const {
  return static_cast<int>(std::clamp(Threshold(), -kIntMax, kIntMax));
}

long long ObjectLevel::Threshold() const {
  // Widened before multiplying, so that a high level times a large addXpOnLevel cannot overflow an
  // int.
  return static_cast<long long>(initXp) + static_cast<long long>(_currentLevel) * addXpOnLevel;
}

void ObjectLevel::AddXp(int xpAmount) {
  Engine::SaveBatch batch;  // one commit for all the level-ups of one gain
  // A negative amount takes experience away but stops at 0: 5 with -8 gives 0. The level never
  // drops.
  long long xp = std::max(0LL, static_cast<long long>(_currentXp) + xpAmount);
  if (Threshold() <= 0 && xp > 0) {
    Engine::Debug::LogError("ObjectLevel " + Engine::Quoted(GameObject().Name()) +
                            ": the threshold " + std::to_string(Threshold()) +
                            " must be above 0; no level-up");
  }
  // With the defaults at level 1 and 0 experience, a gain of 50 passes 21 (29 left, level 2), then
  // 22 (7 left, level 3), and stops below 23.
  while (Threshold() > 0 && xp >= Threshold() && _currentLevel < kIntMax) {
    // Taken before the level rises, because Threshold() depends on _currentLevel and the price is
    // that of the level being left.
    const long long threshold = Threshold();
    SetCurrentLevel(_currentLevel + 1);
    xp -= threshold;
    OnLevelUp.Invoke(_currentLevel);
  }
  // Stored only after the loop, so handlers of a level-up still read the experience from before
  // the gain.
  SetCurrentXp(static_cast<int>(std::min(xp, kIntMax)));
}

void ObjectLevel::Save() {
  Engine::SaveBatch batch;
  Engine::Preferences::SetInt(LevelKey(), _currentLevel);
  Engine::Preferences::SetInt(XpKey(), _currentXp);
}

void ObjectLevel::SetCurrentLevel(int level) {
  if (level == _currentLevel) return;
  _currentLevel = level;
  OnLevelChanged.Invoke(level);
  _objectLevelListeners.ForEach([level](IObjectLevelListener& listener) { listener.OnLevelChanged(level); });
  Engine::Preferences::SetInt(LevelKey(), level);
}

void ObjectLevel::SetCurrentXp(int xp) {
  if (xp == _currentXp) return;
  _currentXp = xp;
  OnXpChanged.Invoke(xp);
  _objectLevelListeners.ForEach([xp](IObjectLevelListener& listener) { listener.OnXpChanged(xp); });
  Engine::Preferences::SetInt(XpKey(), xp);
}

// Built from the object's name at each call, so renaming the object makes it use another record.
std::string ObjectLevel::LevelKey() const { return CurrentLevelKey + GameObject().Name(); }
std::string ObjectLevel::XpKey() const { return CurrentXpKey + GameObject().Name(); }

void ObjectLevel::WarnOfNamesake() const {
  Engine::Runtime* runtime = Engine::Runtime::Current();
  if (!runtime) return;
  for (const ObjectLevel* other : runtime->FindAll<ObjectLevel>(true))
    if (other != this && other->GameObject().Name() == GameObject().Name()) {
      Engine::Debug::LogWarning("ObjectLevel: two objects named " + Engine::Quoted(GameObject().Name()) +
                                    " share one stored level",
                                &GameObject());
      return;
    }
}

}  // namespace Tessel::Gameplay
