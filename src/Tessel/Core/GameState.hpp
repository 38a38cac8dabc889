#pragma once
// The states of one play-through of a level. Only the game manager changes the
// state; GameStateEvent tells everyone else.
#include <cstdint>
#include <string_view>

namespace Tessel::Core {

enum class GameState : std::int32_t { None = 0, PreGame = 1, InGame = 2, Win = 3, Lose = 4 };

// The member name ("InGame"), as the log lines print it.
constexpr std::string_view ToString(GameState state) {
  switch (state) {
    case GameState::None: return "None";
    case GameState::PreGame: return "PreGame";
    case GameState::InGame: return "InGame";
    case GameState::Win: return "Win";
    case GameState::Lose: return "Lose";
  }
  return "Unknown";
}

}  // namespace Tessel::Core
