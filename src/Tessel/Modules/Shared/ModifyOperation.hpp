#pragma once
// The kind of change a wallet or score change record carries: grown by an
// amount, shrunk by an amount, or set back to a start value (amount 0).
#include <cstdint>
#include <string_view>

namespace Engine {
template <typename E>
struct EnumNames;
}

namespace Tessel::Modules::Shared {

enum class ModifyOperation : std::int32_t { Add = 0, Remove = 1, Reset = 2 };

std::string_view ToString(ModifyOperation operation);

}  // namespace Tessel::Modules::Shared

template <>
struct Engine::EnumNames<Tessel::Modules::Shared::ModifyOperation> {
  static constexpr std::string_view names[] = {"Add", "Remove", "Reset"};
};
