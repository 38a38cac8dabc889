#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

#include <algorithm>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Core/InstanceSlot.hpp"
#include "Tessel/Modules/SceneLoaderSystem/SceneLoader.hpp"
#include "Tessel/Modules/Shared/SaturatingSum.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::LevelsSystem::LevelsManager, "Tessel.Modules.LevelsSystem.LevelsManager", 0)

namespace Tessel::Modules::LevelsSystem {

LevelsManager* LevelsManager::Instance() { return Core::InstanceSlot<LevelsManager>::Get(); }

void LevelsManager::Describe(Engine::Fields& fields) {
  fields.Field("mainSceneName", mainSceneName, Engine::Names::Scene());
  fields.Field("levelPrefix", levelPrefix);
  fields.Field("levelsCount", levelsCount, Engine::Range::Between(1, kMaxLevels));
  fields.Field("endless", endless);
  fields.Field("useOneScene", useOneScene);
  fields.Field("maxStars", maxStars, Engine::Range::Between(1, 10));
}

std::string LevelsManager::LevelNameOf(int levelIndex) const { return levelPrefix + std::to_string(levelIndex); }

void LevelsManager::Setup(Core::TesselManager&) {
  Core::InstanceSlot<LevelsManager>::Set(this);
  Core::InstanceSlot<Core::ICurrentLevel>::Set(this);
  _currentLevelIndex = Engine::SaveStore::GetInt(CurrentLevelKey, 1);
  _currentContinuesLevelIndex = Engine::SaveStore::GetInt(CurrentContinuesLevelKey, 1);
  HoldCountersAboveZero();
  _allLevels.clear();
  _hasCustomLevelToOpen = false;
  _customLevelToOpen = nullptr;
  _lastStarted = nullptr;
  _resultTaken = false;
  if (endless) return;
  if (levelsCount < 1) {
    Engine::Debug::LogError("LevelsManager: levelsCount " + std::to_string(levelsCount) +
                            " is below 1, using 1 level");
    levelsCount = 1;
  }
  _allLevels.reserve(static_cast<std::size_t>(levelsCount));
  for (int i = 1; i <= levelsCount; ++i) _allLevels.emplace_back(LevelNameOf(i), i, maxStars);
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
    _endlessLevel.emplace(LevelNameOf(_currentLevelIndex), _currentLevelIndex, maxStars);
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
  Pick(_allLevels[static_cast<std::size_t>(position)]);
  OpenCurrentLevel();
}

void LevelsManager::Pick(LevelData& record) {
  _hasCustomLevelToOpen = false;
  _customLevelToOpen = nullptr;
  if (&record == &GetCurrentLevel()) return;  // the current level itself is no pick
  _customLevelToOpen = &record;
  _hasCustomLevelToOpen = true;
}

void LevelsManager::PickLastLevelAgain() {
  if (!endless && _lastStarted) Pick(*_lastStarted);
}

std::string LevelsManager::CurrentLevelSceneName() {
  return useOneScene ? mainSceneName : GetCurrentLevel().LevelName();
}

void LevelsManager::OpenCurrentLevel() {
  _resultTaken = false;  // a new play of a level begins
  auto* loader = SceneLoaderSystem::SceneLoader::Instance();
  if (!loader) {
    Engine::Debug::LogError("LevelsManager: no SceneLoader to open the level with");
    return;
  }
  loader->LoadScene(CurrentLevelSceneName());
}

void LevelsManager::StartCurrentLevel() {
  LevelData& level = GetCurrentLevel();
  level.StartLevel();
  if (!endless) _lastStarted = &level;
  _resultTaken = false;
}

void LevelsManager::WinCurrentLevel(int stars) {
  _resultTaken = true;
  if (endless) {
    _currentLevelIndex = Shared::SaturatingSum(_currentLevelIndex, 1);
    _currentContinuesLevelIndex = Shared::SaturatingSum(_currentContinuesLevelIndex, 1);
    return;
  }
  GetCurrentLevel().WinLevel(stars);
  if (!_hasCustomLevelToOpen) AdvanceCounters();
  _hasCustomLevelToOpen = false;
}

// The continuing number stops at the largest int rather than wrapping to a
// negative level; the current one wraps round after the last level.
void LevelsManager::AdvanceCounters() {
  _currentLevelIndex = _currentLevelIndex >= levelsCount ? 1 : _currentLevelIndex + 1;
  _currentContinuesLevelIndex = Shared::SaturatingSum(_currentContinuesLevelIndex, 1);
}

void LevelsManager::LoseCurrentLevel() {
  GetCurrentLevel().LoseLevel();
  _hasCustomLevelToOpen = false;
  _resultTaken = true;
}

void LevelsManager::EndCurrentLevel() {
  // The win or the loss has ended the level already (and moved the current
  // level on after a win): this restart only leads to the next play, and a
  // level picked since ("Try Again") stays picked for it.
  if (_resultTaken) {
    _resultTaken = false;
    return;
  }
  GetCurrentLevel().EndLevel();
  _hasCustomLevelToOpen = false;
}

}  // namespace Tessel::Modules::LevelsSystem
