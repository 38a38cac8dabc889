/*
 * Loads a level's best star count when the record is made, then keeps it in memory and writes it
 * back only when a win beats it. The other events just log.
 */
#include "Tessel/Modules/LevelsSystem/LevelData.hpp"

#include <algorithm>
#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Store/Preferences.hpp"

namespace Tessel::Modules::LevelsSystem {

LevelData::LevelData(std::string levelName, int levelIndex, int mostStars)
    : _levelName(std::move(levelName)), _levelIndex(levelIndex), _mostStars(std::max(mostStars, 0)) {
  const int stored = Engine::Preferences::GetInt(StarsKey(), 0);
  // With mostStars 3, a stored 5 becomes 3 and a stored -1 becomes 0. The limit was raised to at
  // least 0 above, since std::clamp needs its low bound not to exceed its high one. The store
  // itself is not corrected here.
  _levelStars = std::clamp(stored, 0, _mostStars);
  if (_levelStars != stored)
    Engine::Debug::LogWarning("LevelData: " + _levelName + " has " + std::to_string(stored) +
                              " stars stored, outside 0 to " + std::to_string(_mostStars) + "; using " +
                              std::to_string(_levelStars));
}

void LevelData::StartLevel() const { Engine::Debug::Log("Start Level " + _levelName); }
void LevelData::LoseLevel() const { Engine::Debug::Log("Lose Level " + _levelName); }
void LevelData::EndLevel() const { Engine::Debug::Log("End Level " + _levelName); }

void LevelData::WinLevel(int stars) {
  Engine::Debug::Log("Win Level " + _levelName);
  stars = std::min(stars, _mostStars);
  // An equal, lower or negative result ends here, so the best count never falls.
  if (stars <= _levelStars) return;
  _levelStars = stars;
  Engine::Preferences::SetInt(StarsKey(), _levelStars);
}

}  // namespace Tessel::Modules::LevelsSystem
