#include "Engine/Core/Quoted.hpp"

namespace Engine {

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "\"" + std::string(text).
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace Engine
