#pragma once
// The lifecycle of one play-through of a level: PreGame when the scene's game
// manager is created, InGame on StartGame, Win or Lose at the end; pause and
// un-pause through the time scale; restart by reloading the scene behind the
// loading cover. Every change goes out through GameStateEvent and
// GameActionEvent. One per game scene; it does not survive scene loads.
// Runs after the root manager and before ordinary components (priority -50).
//
// The lifecycle operations are guarded: called in the wrong state they write
// a warning and change nothing. Once a restart is under way no result is
// accepted and a second restart is ignored.
//
// A win is worth the stars winRating gives it (one without a rating). A win is
// saved at once: the root manager's save runs in the same transaction as the
// levels system's record of it and whatever the Win listeners pay.
//
// A game's win rules ask through RequestWin: a rule met before the start (the
// game cannot be won yet) is not lost, the win is taken as the game starts.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/GameState.hpp"
#include "Tessel/Core/IWinRating.hpp"

namespace Tessel::Core {

class GameManager : public Engine::Component {
 public:
  static constexpr int kPriority = -50;

  bool autoPauseOnLoseFocus = true;
  bool generateRandomColorPalette = true;
  Engine::Ref<IWinRating> winRating;

  // The game manager most recently created; null once it is gone.
  static GameManager* Instance();

  GameState CurrentState() const { return _currentState; }
  bool IsPaused() const { return _isPaused; }
  bool IsRestarting() const { return _restarting; }

  virtual void StartGame();
  virtual void WinGame();
  virtual void Lose();
  virtual void RestartGame();
  // WinGame in play; before the start, the win waits for StartGame, which takes it.
  void RequestWin();
  bool IsWinWaiting() const { return _winWaiting; }

  void SetPause(bool pause);
  void Pause() { SetPause(true); }
  void UnPause() { SetPause(false); }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnFocusChanged(bool focused) override;

 private:
  // The one path of every state change: broadcasts only real changes.
  void SetCurrentState(GameState newState);
  void ReadDebugKeys();
  bool Accepts(GameState required, const char* refusal) const;
  int StarsForWin();

  GameState _currentState = GameState::None;
  bool _isPaused = false;
  bool _restarting = false;
  bool _winWaiting = false;  // a win rule was met before the start
};

}  // namespace Tessel::Core
