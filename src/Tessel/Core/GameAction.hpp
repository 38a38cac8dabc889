#pragma once
// One-shot actions of the game (saved, scene loaded, paused, focus, started,
// lost, won, reloading). The game manager and the root manager send them
// through GameActionEvent.
#include <cstdint>
#include <string_view>

namespace Tessel::Core {

enum class GameAction : std::int32_t {
  Save = 0,
  SceneLoaded = 1,
  Pause = 2,
  UnPause = 3,
  LostFocus = 4,
  RegainFocus = 5,
  StartGame = 6,
  LoseGame = 7,
  WinGame = 8,
  ReloadCurrentScene = 9,
};

// The member name ("Pause"), as the log lines print it.
constexpr std::string_view ToString(GameAction action) {
  switch (action) {
    case GameAction::Save: return "Save";
    case GameAction::SceneLoaded: return "SceneLoaded";
    case GameAction::Pause: return "Pause";
    case GameAction::UnPause: return "UnPause";
    case GameAction::LostFocus: return "LostFocus";
    case GameAction::RegainFocus: return "RegainFocus";
    case GameAction::StartGame: return "StartGame";
    case GameAction::LoseGame: return "LoseGame";
    case GameAction::WinGame: return "WinGame";
    case GameAction::ReloadCurrentScene: return "ReloadCurrentScene";
  }
  return "Unknown";
}

}  // namespace Tessel::Core
