/*
 * Converts keys to names and back through one table indexed by the enum's value, so both
 * directions agree.
 */
#include "Engine/Input/Key.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {
namespace {

// The order must match the Key enum, since the index is the key's value. Too many names do not
// compile, but a missing one shifts the names after it and leaves an empty entry at the end.
constexpr std::array<std::string_view, KeyCount> kNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "Space", "Return", "Escape", "Tab", "Backspace",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "Left", "Right", "Up", "Down",
};

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char can hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string_view ToString(Key key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < KeyCount ? kNames[static_cast<std::size_t>(index)] : "Unknown";
}

std::optional<Key> KeyFromName(std::string_view name) {
  // Starts at 1 so that "Unknown" is not found as a key.
  for (std::size_t i = 1; i < kNames.size(); ++i)
    if (EqualNoCase(kNames[i], name)) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace Engine
