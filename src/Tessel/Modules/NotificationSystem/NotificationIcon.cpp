/*
 * Registers the icon component and binds its kind and picture path, which
 * NotificationManager::Setup copies into its map by kind.
 */
#include "Tessel/Modules/NotificationSystem/NotificationIcon.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::NotificationSystem::NotificationIcon,
                          "Tessel.Modules.NotificationSystem.NotificationIcon", 0)

namespace Tessel::Modules::NotificationSystem {

void NotificationIcon::Describe(Engine::Fields& fields) {
  fields.Field("iconType", type);  // "type" names the component in designer files
  // Left empty, NotificationManager::Picture returns no texture for this kind.
  fields.Field("sprite", sprite, Engine::AssetFile::Image);
}

}  // namespace Tessel::Modules::NotificationSystem
