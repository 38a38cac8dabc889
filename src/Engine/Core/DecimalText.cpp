/*
 * Converts through std::to_chars, which ignores the locale and writes no terminating null, hence
 * the end pointer.
 */
#include "Engine/Core/DecimalText.hpp"

#include <charconv>

namespace Engine {

std::string DecimalText(float value) {
  char buffer[32];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace Engine
