/*
 * Makes text fit for a single log line. Printable does the escaping byte by byte, and Quoted wraps
 * its result in double quotes; quotes and backslashes inside the text pass through unchanged.
 */
#include "Engine/Core/Quoted.hpp"

namespace Engine {

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and get escaped without
    // this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "\"" + std::string(text).
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += Printable(text);
  quoted += '"';
  return quoted;
}

}  // namespace Engine
