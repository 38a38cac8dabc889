#include "Tessel/Core/GameManager.hpp"

#include <algorithm>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Store/SaveBatch.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Core/ICurrentLevel.hpp"
#include "Tessel/Core/IGameAmounts.hpp"
#include "Tessel/Core/IPalettes.hpp"
#include "Tessel/Core/ISceneReload.hpp"
#include "Tessel/Core/IScores.hpp"
#include "Tessel/Core/ISounds.hpp"
#include "Tessel/Core/InstanceSlot.hpp"
#include "Tessel/Core/TesselManager.hpp"
#include "Tessel/Core/TesselTimeManager.hpp"

// Priority -50 comes after the root manager's -100, whose OnCreate sets up the module instances
// that OnCreate here looks up.
ENGINE_REGISTER_COMPONENT(Tessel::Core::GameManager, "Tessel.Core.GameManager", Tessel::Core::GameManager::kPriority)

namespace Tessel::Core {


namespace {

// The modules come from the root manager's set-up; a scene run without the
// kit (a test of one component) simply skips what they would do.
template <typename Module, typename F>
void WithModule(Module* module, F&& call) {
  if (module) call(*module);
}

// Without a time manager the scale stays as it is, yet SetPause still flips its flag and
// broadcasts.
void SetTimeScale(float scale) {
  WithModule(TesselTimeManager::Instance(), [&](TesselTimeManager& time) { time.SetTimeScale(scale); });
}

void ResetCurrentGameAmounts() {
  WithModule(IGameAmounts::Instance(), [](IGameAmounts& wallets) { wallets.ResetCurrentGameAmount(); });
}

void PlaySound(const char* name) {
  WithModule(ISounds::Instance(), [name](ISounds& sounds) { sounds.TryPlay(name); });
}

constexpr const char* kRestarting = "The game is restarting: the result is not taken";

}  // namespace

GameManager* GameManager::Instance() { return InstanceSlot<GameManager>::Get(); }

void GameManager::Describe(Engine::Fields& fields) {
  fields.Field("autoPauseOnLoseFocus", autoPauseOnLoseFocus);
  fields.Field("generateRandomColorPalette", generateRandomColorPalette);
  fields.Field("winRating", winRating);
}

void GameManager::OnCreate() {
  InstanceSlot<GameManager>::Set(this);
  WithModule(IScores::Instance(), [](IScores& scores) { scores.ResetAllScores(); });
  ResetCurrentGameAmounts();
  // A new game manager is not paused, so time runs, whatever road (a reload,
  // a level picked from a menu) left the last scene paused.
  SetTimeScale(1.0f);
  SetCurrentState(GameState::PreGame);
}

void GameManager::SetCurrentState(GameState newState) {
  if (newState == _currentState) return;
  // Stored before the broadcast, so listeners reading CurrentState() see the new state and may
  // change it again. A listener that calls WinGame on InGame has the WinGame action sent before
  // StartGame's own.
  _currentState = newState;
  GameStateEvent::Trigger(newState);
}

// The guard of StartGame, WinGame and Lose: the state they start from, and no
// restart under way. A refusal is a warning, whatever the debug mode.
bool GameManager::Accepts(GameState required, const char* refusal) const {
  // The wrong state is reported ahead of a restart: Lose in the Win state gives its own refusal
  // even while restarting. Null means accepted.
  const char* warning = _currentState != required ? refusal : _restarting ? kRestarting : nullptr;
  if (warning) Engine::Debug::LogWarning(warning);
  return !warning;
}

void GameManager::StartGame() {
  if (!Accepts(GameState::PreGame, "Can't Start, the game has already been started || Lost || Won")) return;
  ResetCurrentGameAmounts();
  WithModule(ICurrentLevel::Instance(), [](ICurrentLevel& levels) { levels.StartCurrentLevel(); });
  SetCurrentState(GameState::InGame);
  GameActionEvent::Trigger(GameAction::StartGame);
  if (!_winWaiting) return;
  _winWaiting = false;
  WinGame();
}

void GameManager::RequestWin() {
  if (_currentState != GameState::PreGame || _restarting) return WinGame();
  if (!_winWaiting) Engine::Debug::Log("The level is won before the start: the win is taken when it starts");
  _winWaiting = true;
}

void GameManager::WinGame() {
  if (!Accepts(GameState::InGame, "Can't Win, the game hasn't started yet || Lost")) return;
  const int stars = StarsForWin();
  {
    // Phones end apps without warning: the level reached, its stars, the coins
    // the win pays and the best score reach the disk together, in this frame.
    Engine::SaveBatch batch;
    WithModule(ICurrentLevel::Instance(), [stars](ICurrentLevel& levels) { levels.WinCurrentLevel(stars); });
    SetCurrentState(GameState::Win);
    WithModule(TesselManager::Instance(), [](TesselManager& root) { root.Save(); });
  }
  GameActionEvent::Trigger(GameAction::WinGame);
  PlaySound("Win");
  if (generateRandomColorPalette) WithModule(IPalettes::Instance(), [](IPalettes& palettes) { palettes.StepPalette(); });
}

int GameManager::StarsForWin() {
  IWinRating* rating = winRating.Get();
  // An answer of 0 or -2 becomes 1, and 3 stays 3.
  return rating ? std::max(1, rating->StarsForWin()) : 1;
}

void GameManager::Lose() {
  if (!Accepts(GameState::InGame, "Can't Lose, the game hasn't started yet || Won")) return;
  WithModule(ICurrentLevel::Instance(), [](ICurrentLevel& levels) { levels.LoseCurrentLevel(); });
  SetCurrentState(GameState::Lose);
  GameActionEvent::Trigger(GameAction::LoseGame);
  PlaySound("Lose");
}

void GameManager::RestartGame() {
  // The old level runs on while the cover rises: it may no longer end, and
  // one reload is enough.
  if (_restarting) return;
  _restarting = true;
  WithModule(ICurrentLevel::Instance(), [](ICurrentLevel& levels) { levels.EndCurrentLevel(); });
  SetPause(false);
  WithModule(ISceneReload::Instance(), [](ISceneReload& loader) { loader.ReloadCurrentScene(); });
}

// No state check here: a pause is accepted before the start and after a result too. OnCreate sets
// the time scale directly because a new manager's flag is already false and this would return
// early.
void GameManager::SetPause(bool pause) {
  if (pause == _isPaused) return;
  _isPaused = pause;
  // Time stops or runs again before the action goes out, so listeners act under the new scale.
  SetTimeScale(pause ? 0.0f : 1.0f);
  GameActionEvent::Trigger(pause ? GameAction::Pause : GameAction::UnPause);
}

void GameManager::OnFocusChanged(bool focused) {
  // Regaining focus does not un-pause; that is left to a caller of UnPause.
  if (!focused && autoPauseOnLoseFocus && _currentState == GameState::InGame) SetPause(true);
}

void GameManager::OnUpdate() {
  if (TesselManager::DebugControl()) ReadDebugKeys();
}

void GameManager::ReadDebugKeys() {
  using Engine::Input;
  using Engine::Key;
  // Shift must be held while the letter goes down. One operation runs per frame, S before W before
  // L, and the usual guards still apply: Shift + W in PreGame only logs a warning.
  if (!Input::GetKey(Key::LeftShift)) return;
  if (Input::GetKeyDown(Key::S)) StartGame();
  else if (Input::GetKeyDown(Key::W)) WinGame();
  else if (Input::GetKeyDown(Key::L)) Lose();
}

}  // namespace Tessel::Core
