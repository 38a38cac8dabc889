/*
 * Describes the asset data of the balls-at-once goal: the base achievement's fields first, then
 * the ball count, at least 1.
 */
#include "Quenlock/Core/BallsAtOnceAchievement.hpp"

#include "Engine/Data/Fields.hpp"

ENGINE_REGISTER_ASSET(Quenlock::Core::BallsAtOnceAchievement, "Quenlock.Core.BallsAtOnceAchievement")

namespace Quenlock::Core {

void BallsAtOnceAchievement::Describe(Engine::Fields& fields) {
  PlayAchievement::Describe(fields);
  fields.Field("ballsNeeded", ballsNeeded, Engine::Range::AtLeast(1));
}

}  // namespace Quenlock::Core
