/*
 * Gives each kind its name for log lines, and "?" for a value outside the enum.
 */
#include "Quenlock/PowerUpSystem/PowerUpType.hpp"

namespace Quenlock::PowerUpSystem {

const char* ToString(PowerUpType type) {
  switch (type) {
    case PowerUpType::ThreeBall: return "ThreeBall";
    case PowerUpType::Power: return "Power";
    case PowerUpType::Shooter: return "Shooter";
  }
  return "?";
}

}  // namespace Quenlock::PowerUpSystem
