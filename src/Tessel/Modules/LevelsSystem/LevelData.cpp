/*
 * Logs a level's events and keeps its best star count, read once on construction and written only
 * when a win beats it.
 */
#include "Tessel/Modules/LevelsSystem/LevelData.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Store/Preferences.hpp"

namespace Tessel::Modules::LevelsSystem {

LevelData::LevelData(std::string levelName, int levelIndex)
    : _levelName(std::move(levelName)), _levelIndex(levelIndex) {
  _levelStars = Engine::Preferences::GetInt(StarsKey(), 0);
}

void LevelData::StartLevel() const { Engine::Debug::Log("Start Level " + _levelName); }
void LevelData::LoseLevel() const { Engine::Debug::Log("Lose Level " + _levelName); }
void LevelData::EndLevel() const { Engine::Debug::Log("End Level " + _levelName); }

void LevelData::WinLevel(int stars) {
  Engine::Debug::Log("Win Level " + _levelName);
  // With 2 stars stored, a win with 3 writes 3, and a win with 1 or 2 writes nothing.
  if (stars <= _levelStars) return;
  _levelStars = stars;
  Engine::Preferences::SetInt(StarsKey(), _levelStars);
}

}  // namespace Tessel::Modules::LevelsSystem
