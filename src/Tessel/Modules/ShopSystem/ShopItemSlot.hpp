#pragma once
// A ShopUI's slot for one item of its shop: filled once by Setup, its marks
// refreshed by the UI whenever the shop's selection changes.
#include "Tessel/Modules/ShopSystem/BaseShopItemSlot.hpp"

namespace Tessel::Modules::ShopSystem {

class ShopUI;

class ShopItemSlot : public BaseShopItemSlot {
 public:
  // Binds the slot to the item; a tap asks the UI's shop to buy or select it.
  // The selection mark is left to the first refresh.
  void Setup(Item& item, ShopUI& shopUI);
  void UpdateSlot(const Item* selectedItem);

  Item* SlotItem() const { return _item; }

 private:
  Item* _item = nullptr;  // a designer asset: lives for the whole run
};

}  // namespace Tessel::Modules::ShopSystem
