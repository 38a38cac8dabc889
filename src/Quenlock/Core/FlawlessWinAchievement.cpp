/*
 * Registers the achievement as an asset type; its logic is inline in the header.
 */
#include "Quenlock/Core/FlawlessWinAchievement.hpp"

ENGINE_REGISTER_ASSET(Quenlock::Core::FlawlessWinAchievement, "Quenlock.Core.FlawlessWinAchievement")
