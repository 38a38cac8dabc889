/*
 * Registers the component and describes its two fields, with the sprite marked as an image file.
 */
#include "Tessel/Core/CustomOpenInTessel.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Core::CustomOpenInTessel, "Tessel.Core.CustomOpenInTessel", 0)

namespace Tessel::Core {

void CustomOpenInTessel::Describe(Engine::Fields& fields) {
  fields.Field("sprite", sprite, Engine::AssetFile::Image);
  fields.Field("text", text);
}

}  // namespace Tessel::Core
