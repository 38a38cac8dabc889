#pragma once
// A shop's screen: one slot per item of the shop, copied from the slot
// template when the UI is created and laid out on swiped pages, which open on
// the page of the selected item. While enabled it follows the shop's
// selection and refreshes every slot, so a purchase or selection shows at
// once. A shop without items makes no slots and no pages.
#include <vector>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Modules/ShopSystem/Shop.hpp"
#include "Tessel/Modules/ShopSystem/ShopItemSlot.hpp"
#include "Tessel/UI/PagesLayout/PagesLayoutGroup.hpp"

namespace Tessel::Modules::ShopSystem {

class ShopUI : public Engine::Component {
 public:
  Engine::AssetRef<Shop> shop;
  Engine::Ref<UI::PagesLayout::PagesLayoutGroup> pagesLayoutGroup;
  Engine::Ref<ShopItemSlot> slotTemplate;  // hidden itself

  const std::vector<Engine::Ref<ShopItemSlot>>& Slots() const { return _shopItemSlots; }

  // Buy or select through the shop; the result shows through the shop's event.
  void TrySelectItem(Item& item);

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MakeSlots();
  void Refresh(Item* selectedItem);

  std::vector<Engine::Ref<ShopItemSlot>> _shopItemSlots;
};

}  // namespace Tessel::Modules::ShopSystem
