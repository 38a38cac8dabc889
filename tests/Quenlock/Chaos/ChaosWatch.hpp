#pragma once
// What must hold in every frame of the real game, however it is played:
//  - every ball in play is inside the play field;
//  - a level in play ends in a win or a loss within kMostLevelSeconds of game time;
//  - the states of each level follow PreGame -> InGame -> Win or Lose, and the
//    levels system records at most one result for each level started;
//  - time runs at scale 1 unless the game is paused or a question holds it,
//    and stands still while either does; a paused game shows its pause menu
//    (or a page opened from it);
//  - no error line is written.
// Check() after each frame names the first rule broken, or gives "".
#include <cstddef>
#include <string>

#include "Engine/Core/Log.hpp"
#include "Tessel/Core/GameState.hpp"
#include "Tessel/Core/IGameStateListener.hpp"

namespace Tessel::Core {
class GameManager;
}

namespace Chaos {

class ChaosWatch : public Tessel::Core::IGameStateListener {
 public:
  static constexpr float kMostLevelSeconds = 240.0f;

  // Listens to the game's states from now on (after the kit has booted).
  explicit ChaosWatch(const Engine::LogCapture& log);
  ~ChaosWatch() override;
  ChaosWatch(const ChaosWatch&) = delete;
  ChaosWatch& operator=(const ChaosWatch&) = delete;

  std::string Check();
  void OnGameStateChanged(Tessel::Core::GameState newState, Tessel::Core::GameState oldState) override;

  int LevelsStarted() const { return _started; }
  int Wins() const { return _wins; }
  int Losses() const { return _losses; }

 private:
  std::string BallOutside() const;
  std::string LevelTooLong();
  std::string TimeScaleWrong() const;
  static bool AMenuIsOpen();
  std::string LogBroken();

  const Engine::LogCapture& _log;
  std::size_t _logRead = 0;
  const Tessel::Core::GameManager* _game = nullptr;  // identity only: the scene's game manager seen last
  Tessel::Core::GameState _state = Tessel::Core::GameState::None;
  std::string _stateBroken;
  float _levelSeconds = 0.0f;
  int _resultsOfLevel = 0;  // result lines since the last "Start Level"
  int _started = 0, _wins = 0, _losses = 0;
};

}  // namespace Chaos
