#pragma once
// What every shop slot shows of one item: its picture, name and price (with
// the picture of the wallet it is paid from), an
// "owned" mark or a "closed" mark (the price), and the selection mark; and
// the tap that buys or selects it. ShopItemSlot is made by a ShopUI, one per
// item; ShopItemSlotSolo is placed by a designer for one given item.
#include <functional>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/Button.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UIImage.hpp"
#include "Tessel/Modules/ShopSystem/Item.hpp"

namespace Tessel::Modules::ShopSystem {

class BaseShopItemSlot : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> button;  // the button on the slot's own object when left empty
  Engine::Ref<Engine::UIImage> itemImage;
  Engine::Ref<Engine::Label> costText;
  Engine::Ref<Engine::GameObject> selectedObject;  // only on the selected item's slot
  Engine::Ref<Engine::GameObject> openObject;      // when the item is owned or free
  Engine::Ref<Engine::GameObject> closeObject;     // when it is not owned
  Engine::Ref<Engine::Label> nameText;             // the item's name, when set
  Engine::Ref<Engine::UIImage> currencyImage;      // the picture of the item's wallet, when set

  void Describe(Engine::Fields& fields) override;
  void OnDestroy() override;

 protected:
  // Price, picture, name and the owned or closed mark of `item`.
  void ShowItem(const Item& item);
  // The owned or closed mark, and the selection mark when `selectedItem` is `item`.
  void ShowMarks(const Item& item, const Item* selectedItem);
  // A tap runs `tap` (once per tap, however often this is called).
  void OnTap(std::function<void()> tap);

 private:
  void ShowOwnership(const Item& item);
  void Tapped();

  std::function<void()> _tap;
  Engine::Ref<Engine::Button> _wired;
};

}  // namespace Tessel::Modules::ShopSystem
