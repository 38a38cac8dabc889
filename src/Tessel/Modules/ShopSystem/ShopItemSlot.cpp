/*
 * Shows one item and turns a tap on it into a select request to the UI that made the slot, which
 * also sends it each selection change.
 */
#include "Tessel/Modules/ShopSystem/ShopItemSlot.hpp"

#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Modules/ShopSystem/ShopUI.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::ShopSystem::ShopItemSlot, "Tessel.Modules.ShopSystem.ShopItemSlot", 0)

namespace Tessel::Modules::ShopSystem {

void ShopItemSlot::Setup(Item& item, ShopUI& shopUI) {
  _item = &item;
  ShowItem(item);
  // Held as a Ref and checked on each tap, so a tap after the UI is gone does nothing.
  Engine::Ref<ShopUI> ui(&shopUI);
  OnTap([ui, &item] {
    if (ShopUI* owner = ui.Get()) owner->TrySelectItem(item);
  });
}

void ShopItemSlot::UpdateSlot(const Item* selectedItem) {
  if (_item) ShowMarks(*_item, selectedItem);
}

}  // namespace Tessel::Modules::ShopSystem
