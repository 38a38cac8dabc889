/*
 * Draws its item once at start and hands taps straight to the shop asset, with no ShopUI in
 * between. The marks follow the shop's selection event, joined in OnEnable and left in OnDisable.
 * Without a shop the item still shows, but a tap does nothing.
 */
#include "Tessel/Modules/ShopSystem/ShopItemSlotSolo.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::ShopSystem::ShopItemSlotSolo, "Tessel.Modules.ShopSystem.ShopItemSlotSolo",
                          0)

namespace Tessel::Modules::ShopSystem {

void ShopItemSlotSolo::Describe(Engine::Fields& fields) {
  BaseShopItemSlot::Describe(fields);
  fields.Field("item", item);
  fields.Field("shop", shop);
}

void ShopItemSlotSolo::OnEnable() {
  if (!shop) return;
  shop->OnSelectedItemChanged.Add(this, &ShopItemSlotSolo::Refresh);
  // Selection changes made while disabled went unheard, so the marks catch up here.
  Refresh(shop->SelectedItem());
}

void ShopItemSlotSolo::OnDisable() {
  if (shop) shop->OnSelectedItemChanged.Remove(this, &ShopItemSlotSolo::Refresh);
}

void ShopItemSlotSolo::OnStart() {
  if (!item) return;
  ShowItem(*item);
  OnTap([this] {
    if (shop && item) shop->TrySelectItem(*item);
  });
}

void ShopItemSlotSolo::Refresh(Item* selectedItem) {
  if (item) ShowMarks(*item, selectedItem);
}

}  // namespace Tessel::Modules::ShopSystem
