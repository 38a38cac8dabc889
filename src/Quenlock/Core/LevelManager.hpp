#pragma once
// Makes the current level's template when the game scene starts, and is the
// brick-breaker's one gateway to the game manager: every start, win and loss
// passes through it (the game manager's guards decide what takes effect). A
// win met before the start is taken when the game starts. The systems below
// reach it as their ILevelGateway.
//
// Runs ahead of ordinary components (priority -50), so the level's bricks and
// gates exist when the bricks manager and the paddle look for them.
#include <vector>

#include "Engine/Data/TemplateRef.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Quenlock/Gateway/ILevelGateway.hpp"

namespace Quenlock::Core {

class Level;

class LevelManager : public Engine::Component, public Gateway::ILevelGateway {
 public:
  static constexpr int kPriority = -50;

  std::vector<Engine::TemplateRef> levels;  // in play order; entry 0 is level 1

  // The level manager most recently created; null when there is none.
  static LevelManager* Instance();

  // The level made for this scene; null before the first frame.
  Level* CurrentLevel() const { return _currentLevel.Get(); }
  // The entry of `levels` that plays level number `levelNumber` (from 1): the
  // levels repeat from the first after the last, whatever the number. -1 with no levels.
  int TemplateIndexFor(int levelNumber) const;

  void StartGame() override;
  void Win() override;
  void Lose() override;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  int CurrentLevelNumber() const;

  Engine::Ref<Level> _currentLevel;
};

}  // namespace Quenlock::Core
