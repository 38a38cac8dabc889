#pragma once
// Which level the player is on and which scene plays it. Two counters, saved
// by the root manager's save: the current level (1 to levelsCount, back to 1
// after the last is won) and the continuing level (grows with every level won
// in order, never starts again). One LevelData per level (none in endless
// mode). A level picked out of order (the level-select menu) is played until
// the next win, loss or restart, and moves neither counter.
//
// A level ends once: by its win, its loss, or a restart while it is played.
// A restart after a win or a loss ends nothing more and writes no line.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Tessel/Core/ICurrentLevel.hpp"
#include "Tessel/Core/ISave.hpp"
#include "Tessel/Core/ISetup.hpp"
#include "Tessel/Modules/LevelsSystem/LevelData.hpp"

namespace Tessel::Modules::LevelsSystem {

class LevelsManager : public Engine::Component, public Core::ISetup, public Core::ISave, public Core::ICurrentLevel {
 public:
  static constexpr const char* CurrentLevelKey = "CurrentLevelKey";
  static constexpr const char* CurrentContinuesLevelKey = "CurrentContinuesLevelKey";

  // The most levels a game may count: the list of level records holds one each.
  static constexpr int kMaxLevels = 100000;

  std::string mainSceneName = "Game";
  std::string levelPrefix = "Level ";
  int levelsCount = 100;
  bool endless = false;
  bool useOneScene = true;
  int maxStars = 3;  // the most a win can record; stored counts are held within 0 to it

  // Set by Setup; null before the kit has booted.
  static LevelsManager* Instance();

  int CurrentLevelIndex() const { return _currentLevelIndex; }
  int CurrentContinuesLevelIndex() const { return _currentContinuesLevelIndex; }
  bool Endless() const { return endless; }
  bool UseOneScene() const { return useOneScene; }
  const std::string& MainSceneName() const { return mainSceneName; }

  void Setup(Core::TesselManager& tesselManager) override;
  // Writes both counters to the key-value save store.
  void Save() override;

  // Every level's record, position i holding level i + 1; null in endless mode.
  const std::vector<LevelData>* GetAllLevels() const;
  // The record of the level being played. In endless mode a record built
  // afresh (its stars read again) each call.
  LevelData& GetCurrentLevel();
  // Plays a record of GetAllLevels() out of order; nothing in endless mode.
  void OpenCustomLevel(const LevelData& customLevel);
  // The main scene when every level plays in it, else the current level's own.
  std::string CurrentLevelSceneName() override;
  // Loads the scene of the current level behind the loading cover.
  void OpenCurrentLevel();
  // Picks the level last started again, as the level select would, for the
  // next load or restart of the scene ("Try Again" after a loss). Nothing in
  // endless mode or before a level was started.
  void PickLastLevelAgain();

  void StartCurrentLevel() override;
  void WinCurrentLevel(int stars = 1) override;
  void LoseCurrentLevel() override;
  void EndCurrentLevel() override;

  void Describe(Engine::Fields& fields) override;

 private:
  std::string LevelNameOf(int levelIndex) const;
  void Pick(LevelData& record);
  void AdvanceCounters();
  void HoldCountersAboveZero();

  int _currentLevelIndex = 1;
  int _currentContinuesLevelIndex = 1;
  std::vector<LevelData> _allLevels;
  std::optional<LevelData> _endlessLevel;
  bool _hasCustomLevelToOpen = false;
  LevelData* _customLevelToOpen = nullptr;
  LevelData* _lastStarted = nullptr;  // a record of _allLevels
  bool _resultTaken = false;          // the level played has been won or lost
};

}  // namespace Tessel::Modules::LevelsSystem
