#pragma once
// Marks the three moments of a game worth tracking: a level started, won or
// lost, each as a line in the debug log with the played level's name while
// debugMode is on. It follows the game state broadcaster while enabled, sends
// nothing anywhere else and stores nothing.
//
// The level is taken when the game starts, so a win reports the level that
// was played although the levels system has moved on by then. A win or loss
// without a start seen since the module was enabled reports the levels
// system's current level.
#include <optional>

#include "Engine/Scene/Component.hpp"
#include "Tessel/Core/IGameStateListener.hpp"
#include "Tessel/Core/ISetup.hpp"
#include "Tessel/Modules/LevelsSystem/LevelData.hpp"

namespace Tessel::Modules::AnalyticsSystem {

class AnalyticsManager : public Engine::Component, public Core::ISetup, public Core::IGameStateListener {
 public:
  bool debugMode = true;

  // The level taken at the last game start; empty before one.
  const std::optional<LevelsSystem::LevelData>& CurrentLevel() const { return _currentLevel; }

  void Setup(Core::TesselManager& tesselManager) override;
  void OnGameStateChanged(Core::GameState newState, Core::GameState oldState) override;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Track(const char* moment);

  std::optional<LevelsSystem::LevelData> _currentLevel;
};

}  // namespace Tessel::Modules::AnalyticsSystem
