/*
 * Extends a pointer by one object key or array index and returns a new string, leaving the
 * parent's pointer free for reuse with its other members.
 */
#pragma once
// Building JSON pointers (RFC 6901) for error lines: /objects/3/components/1/mainSpeed.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::JsonPointer {

inline std::string Append(const std::string& pointer, std::string_view key) {
  std::string out = pointer + "/";
  for (char c : key) {
    // Escaping keeps a key a single step: "a/b~c" becomes "a~1b~0c".
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

inline std::string Append(const std::string& pointer, std::size_t index) {
  return pointer + "/" + std::to_string(index);
}

}  // namespace Engine::JsonPointer
