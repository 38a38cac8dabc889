/*
 * Defines the kinds and their names; the names table follows the order of the values, 0 to 2.
 */
#pragma once
#include <string_view>

#include "Engine/Data/Fields.hpp"

namespace Quenlock::PowerUpSystem {

enum class PowerUpType { ThreeBall = 0, Power = 1, Shooter = 2 };
const char* ToString(PowerUpType type);

}  // namespace Quenlock::PowerUpSystem

template <>
struct Engine::EnumNames<Quenlock::PowerUpSystem::PowerUpType> {
  static constexpr std::string_view names[] = {"ThreeBall", "Power", "Shooter"};
};
