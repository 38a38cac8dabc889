/*
 * Binds the settings asset's four fields to the raw members; an empty link stays empty here, since
 * the fallback applies only when InstagramLink or FacebookLink is read.
 */
#include "Tessel/Core/TesselSettings.hpp"

#include "Engine/Data/Fields.hpp"

ENGINE_REGISTER_ASSET(Tessel::Core::TesselSettings, "Tessel.Core.TesselSettings")

namespace Tessel::Core {

void TesselSettings::Describe(Engine::Fields& fields) {
  fields.Field("gameName", gameName);
  fields.Field("privacyPolicy", privacyPolicy, Engine::Names::WebAddress());
  fields.Field("instagramLink", instagramLink, Engine::Names::WebAddress());
  fields.Field("facebookLink", facebookLink, Engine::Names::WebAddress());
}

}  // namespace Tessel::Core
