/*
 * Turns game state changes into debug log lines about the level being played. OnGameStateChanged
 * picks the moment and remembers the level at a start, and Track adds the name and writes the
 * line.
 */
#include "Tessel/Modules/AnalyticsSystem/AnalyticsManager.hpp"

#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AnalyticsSystem::AnalyticsManager,
                          "Tessel.Modules.AnalyticsSystem.AnalyticsManager", 0)

namespace Tessel::Modules::AnalyticsSystem {

using Core::GameState;
using LevelsSystem::LevelsManager;

void AnalyticsManager::Describe(Engine::Fields& fields) { fields.Field("debugMode", debugMode); }

void AnalyticsManager::Setup(Core::TesselManager&) {}

void AnalyticsManager::OnEnable() { Core::GameStateEvent::AddListener(this); }

void AnalyticsManager::OnDisable() { Core::GameStateEvent::RemoveListener(this); }

void AnalyticsManager::OnGameStateChanged(GameState newState, GameState) {
  switch (newState) {
    case GameState::InGame:
      // Remembered before Track, which prefers this level over the current one. Without a levels
      // manager the level of an earlier start is kept.
      if (LevelsManager* levels = LevelsManager::Instance()) _currentLevel = levels->GetCurrentLevel();
      Track("Start");
      break;
    case GameState::Win:
      Track("Win");
      break;
    case GameState::Lose:
      Track("Lose");
      break;
    // Other states are not tracked and leave the remembered level alone.
    default:
      break;
  }
}

void AnalyticsManager::Track(const char* moment) {
  if (!debugMode) return;
  // Stays empty when no level was remembered and no levels manager exists; the line is still
  // written.
  std::string levelName;
  if (_currentLevel) levelName = _currentLevel->LevelName();
  else if (LevelsManager* levels = LevelsManager::Instance()) levelName = levels->GetCurrentLevel().LevelName();
  Engine::Debug::Log(std::string("Track <color=White>") + moment + "</color> Game Progression " + levelName);
}

}  // namespace Tessel::Modules::AnalyticsSystem
