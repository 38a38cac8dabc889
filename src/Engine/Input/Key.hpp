#pragma once
// Keyboard keys the game and its tools read, named by what is printed on them.
#include <optional>
#include <string_view>

namespace Engine {

enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Return, Escape, Tab, Backspace,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Left, Right, Up, Down,
  Count  // number of keys; not a key
};

inline constexpr int KeyCount = static_cast<int>(Key::Count);

// The member name ("LeftShift", "A", "Digit1").
std::string_view ToString(Key key);
// The key with that member name, ignoring case; none for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Engine
