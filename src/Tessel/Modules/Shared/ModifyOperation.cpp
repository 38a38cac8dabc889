/*
 * Gives the name of a change kind, with a fallback for values outside the enum.
 */
#include "Tessel/Modules/Shared/ModifyOperation.hpp"

namespace Tessel::Modules::Shared {

std::string_view ToString(ModifyOperation operation) {
  // A negative value becomes a huge index here, so the single bound check catches it too.
  const auto index = static_cast<std::size_t>(operation);
  const auto& names = Engine::EnumNames<ModifyOperation>::names;
  return index < std::size(names) ? names[index] : std::string_view("Unknown");
}

}  // namespace Tessel::Modules::Shared
