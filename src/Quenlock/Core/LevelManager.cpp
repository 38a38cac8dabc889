/*
 * Picks and makes the level for the scene, and forwards start, win and loss to the game manager.
 * OnCreate publishes the component, then OnStart turns the current level number into an index in
 * the template list, instantiates that entry and keeps a reference to its Level. A failure on the
 * way is logged and leaves CurrentLevel null.
 */
#include "Quenlock/Core/LevelManager.hpp"

#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Core::LevelManager, "Quenlock.Core.LevelManager",
                          Quenlock::Core::LevelManager::kPriority)

namespace Quenlock::Core {

LevelManager* LevelManager::Instance() { return Tessel::Core::InstanceSlot<LevelManager>::Get(); }

void LevelManager::Describe(Engine::Fields& fields) {
  fields.Field("levels", levels, Engine::ListRule{.notEmpty = true, .noNull = true},
               Engine::TemplateWith<Level>("a level (it needs a Quenlock.Core.Level)"));
}

void LevelManager::OnCreate() {
  Tessel::Core::InstanceSlot<LevelManager>::Set(this);
  // The same object fills a second slot under its interface, so code that knows only ILevelGateway
  // can reach it.
  Tessel::Core::InstanceSlot<Gateway::ILevelGateway>::Set(this);
}

int LevelManager::TemplateIndexFor(int levelNumber) const {
  const int count = static_cast<int>(levels.size());
  if (count == 0) return -1;
  // Levels count from 1 and entries from 0. With 3 templates, level 3 gives 2 and level 4 wraps to
  // 0; level 0 gives -1, as C++ keeps the sign of a remainder, and the next line lifts that to 2.
  const int index = (levelNumber - 1) % count;
  return index < 0 ? index + count : index;
}

int LevelManager::CurrentLevelNumber() const {
  // The record of the level being played: a level picked out of order plays
  // its own content, not the one the counter points at.
  using Tessel::Modules::LevelsSystem::LevelsManager;
  if (LevelsManager* levelsManager = LevelsManager::Instance()) return levelsManager->GetCurrentLevel().LevelIndex();
  Engine::Debug::LogWarning("LevelManager: no levels system, playing level 1", &GameObject());
  return 1;
}

void LevelManager::OnStart() {
  const int number = CurrentLevelNumber();
  const int index = TemplateIndexFor(number);
  if (index < 0) {
    Engine::Debug::LogError("LevelManager: no level templates", &GameObject());
    return;
  }
  Engine::GameObject* made = levels[static_cast<std::size_t>(index)].Instantiate(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  if (!made) {
    Engine::Debug::LogError("LevelManager: level template " + std::to_string(index + 1) + " is empty", &GameObject());
    return;
  }
  // With no Level at the root the instantiated objects stay in the scene, but CurrentLevel returns
  // null, so callers must check it.
  _currentLevel = made->GetComponent<Level>();
  if (!_currentLevel)
    Engine::Debug::LogError("LevelManager: level template " + std::to_string(index + 1) + " has no Level at its root",
                            made);
}

void LevelManager::StartGame() {
  if (auto* gameManager = Tessel::Core::GameManager::Instance()) gameManager->StartGame();
}

void LevelManager::Win() {
  if (auto* gameManager = Tessel::Core::GameManager::Instance()) gameManager->RequestWin();
}

void LevelManager::Lose() {
  if (auto* gameManager = Tessel::Core::GameManager::Instance()) gameManager->Lose();
}

}  // namespace Quenlock::Core
