/*
 * Describes the asset data of the picture goal: the base achievement's fields first, then the
 * share, from 0 to 1.
 */
#include "Quenlock/Core/PictureAchievement.hpp"

#include "Engine/Data/Fields.hpp"

ENGINE_REGISTER_ASSET(Quenlock::Core::PictureAchievement, "Quenlock.Core.PictureAchievement")

namespace Quenlock::Core {

void PictureAchievement::Describe(Engine::Fields& fields) {
  PlayAchievement::Describe(fields);
  fields.Field("destroyedShare", destroyedShare, Engine::Range::Between(0, 1));
}

}  // namespace Quenlock::Core
