/*
 * While enabled, listens to the listed shops and has the scene's skins dressed again when a
 * selection changes.
 */
#include "Quenlock/Player/ShopSkinFollower.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/Player/ShopSkin.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Player::ShopSkinFollower, "Quenlock.Player.ShopSkinFollower", 0)

namespace Quenlock::Player {

void ShopSkinFollower::Describe(Engine::Fields& fields) { fields.Field("shops", shops, Engine::ListRule{.distinct = true, .noNull = true}); }

void ShopSkinFollower::OnEnable() {
  for (const auto& shop : shops)
    if (shop) shop->OnSelectedItemChanged.Add(this, &ShopSkinFollower::OnSelectedItemChanged);
}

// Mirrors OnEnable over the same list, so shops must not change while the component is enabled, or
// a handler stays behind on a removed shop.
void ShopSkinFollower::OnDisable() {
  for (const auto& shop : shops)
    if (shop) shop->OnSelectedItemChanged.Remove(this, &ShopSkinFollower::OnSelectedItemChanged);
}

// The item is ignored: each skin reads the selection of its own shop in Apply.
void ShopSkinFollower::OnSelectedItemChanged(Tessel::Modules::ShopSystem::Item*) {
  for (ShopSkin* skin : Engine::Runtime::Get().FindAll<ShopSkin>()) skin->Apply();
}

}  // namespace Quenlock::Player
