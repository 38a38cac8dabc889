#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

#include <algorithm>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Core/InstanceSlot.hpp"
#include "Tessel/Modules/SceneLoaderSystem/SceneLoader.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::LevelsSystem::LevelsManager, "Tessel.Modules.LevelsSystem.LevelsManager", 0)

namespace Tessel::Modules::LevelsSystem {

LevelsManager* LevelsManager::Instance() { return Core::InstanceSlot<LevelsManager>::Get(); }

void LevelsManager::Describe(Engine::Fields& fields) {
  fields.Field("mainSceneName", mainSceneName, Engine::Names::Scene());
  fields.Field("levelPrefix", levelPrefix);
  fields.Field("levelsCount", levelsCount, Engine::Range::Between(1, kMaxLevels));
  fields.Field("endless", endless);
  fields.Field("useOneScene", useOneScene);
}

std::string LevelsManager::LevelNameOf(int levelIndex) const { return levelPrefix + std::to_string(levelIndex); }

void LevelsManager::Setup(Core::TesselManager&) {
  Core::InstanceSlot<LevelsManager>::Set(this);
  _currentLevelIndex = Engine::SaveStore::GetInt(CurrentLevelKey, 1);
  _currentContinuesLevelIndex = Engine::SaveStore::GetInt(CurrentContinuesLevelKey, 1);
  HoldCountersAboveZero();
  _allLevels.clear();
  _hasCustomLevelToOpen = false;
  _customLevelToOpen = nullptr;
  if (endless) return;
  if (levelsCount < 1) {
    Engine::Debug::LogError("LevelsManager: levelsCount " + std::to_string(levelsCount) +
                            " is below 1, using 1 level");
    levelsCount = 1;
  }
  _allLevels.reserve(static_cast<std::size_t>(levelsCount));
  for (int i = 1; i <= levelsCount; ++i) _allLevels.emplace_back(LevelNameOf(i), i);
}

// Level numbers start at 1: a stored 0 or below is damage, read as level 1.
// A number above the count stays; the next win wraps it round.
void LevelsManager::HoldCountersAboveZero() {
  for (int* counter : {&_currentLevelIndex, &_currentContinuesLevelIndex}) {
    if (*counter >= 1) continue;
    Engine::Debug::LogWarning("LevelsManager: stored level " + std::to_string(*counter) + " is below 1, using 1");
    *counter = 1;
  }
}

void LevelsManager::Save() {
  Engine::SaveStore::SetInt(CurrentContinuesLevelKey, _currentContinuesLevelIndex);
  Engine::SaveStore::SetInt(CurrentLevelKey, _currentLevelIndex);
}

const std::vector<LevelData>* LevelsManager::GetAllLevels() const { return endless ? nullptr : &_allLevels; }

LevelData& LevelsManager::GetCurrentLevel() {
  if (endless || _allLevels.empty()) {
    _endlessLevel.emplace(LevelNameOf(_currentLevelIndex), _currentLevelIndex);
    return *_endlessLevel;
  }
  if (_hasCustomLevelToOpen && _customLevelToOpen) return *_customLevelToOpen;
  const int last = static_cast<int>(_allLevels.size()) - 1;
  return _allLevels[static_cast<std::size_t>(std::clamp(_currentLevelIndex - 1, 0, last))];
}

void LevelsManager::OpenCustomLevel(const LevelData& customLevel) {
  if (endless) return;
  _hasCustomLevelToOpen = false;
  _customLevelToOpen = nullptr;
  const int position = customLevel.LevelIndex() - 1;
  if (position < 0 || position >= static_cast<int>(_allLevels.size())) {
    Engine::Debug::LogWarning("LevelsManager: there is no level " + std::to_string(customLevel.LevelIndex()) +
                              " to open");
    return;
  }
  // The menu's record is one of ours: take ours, whose stars a win updates.
  LevelData& record = _allLevels[static_cast<std::size_t>(position)];
  if (&record != &GetCurrentLevel()) {
    _customLevelToOpen = &record;
    _hasCustomLevelToOpen = true;
  }
  OpenCurrentLevel();
}

void LevelsManager::OpenCurrentLevel() {
  auto* loader = SceneLoaderSystem::SceneLoader::Instance();
  if (!loader) {
    Engine::Debug::LogError("LevelsManager: no SceneLoader to open the level with");
    return;
  }
  loader->LoadScene(useOneScene ? mainSceneName : GetCurrentLevel().LevelName());
}

void LevelsManager::StartCurrentLevel() { GetCurrentLevel().StartLevel(); }

void LevelsManager::WinCurrentLevel(int stars) {
  if (endless) {
    ++_currentLevelIndex;
    ++_currentContinuesLevelIndex;
    return;
  }
  GetCurrentLevel().WinLevel(stars);
  if (!_hasCustomLevelToOpen) AdvanceCounters();
  _hasCustomLevelToOpen = false;
}

void LevelsManager::AdvanceCounters() {
  ++_currentLevelIndex;
  ++_currentContinuesLevelIndex;
  if (_currentLevelIndex > levelsCount) _currentLevelIndex = 1;
}

void LevelsManager::LoseCurrentLevel() {
  GetCurrentLevel().LoseLevel();
  _hasCustomLevelToOpen = false;
}

void LevelsManager::EndCurrentLevel() {
  GetCurrentLevel().EndLevel();
  _hasCustomLevelToOpen = false;
}

}  // namespace Tessel::Modules::LevelsSystem
