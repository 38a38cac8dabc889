#pragma once
// A designer list of items of which exactly one is selected (the skin in use).
// Choosing an owned or free item selects it; choosing another buys it from its
// wallet and selects it. The selected position is stored under "SelectedItem"
// + shopID whenever it changes.
//
// A purchase writes the payment, the ownership and the selection in one save
// batch, so a crash right after buying never leaves one without the other.
// A stored position outside the list (the list was shortened) selects item 0.
#include <string>
#include <vector>

#include "Engine/Core/Event.hpp"
#include "Engine/Data/Asset.hpp"
#include "Tessel/Modules/ShopSystem/Item.hpp"

namespace Tessel::Modules::ShopSystem {

class ShopManager;

class Shop : public Engine::Asset {
 public:
  Engine::Event<Item*> OnSelectedItemChanged;

  const std::string& ShopID() const { return shopID; }
  const std::vector<Engine::AssetRef<Item>>& AllItems() const { return allItems; }
  int SelectedItemIndex() const { return _selectedItemIndex; }
  // Null only for a shop without items.
  Item* SelectedItem() const;
  std::string SaveKey() const { return "SelectedItem" + shopID; }

  // Loads the selection, then every item's ownership.
  void Setup(ShopManager& shopManager);
  // Buy or select; true when the selection changed. An item of another shop is refused.
  bool TrySelectItem(Item& item);

  void Describe(Engine::Fields& fields) override;

 private:
  int IndexOf(const Item& item) const;
  void WearOnlyWhatIsOwned();

  std::string shopID = "Shop ID";
  std::vector<Engine::AssetRef<Item>> allItems;
  int _selectedItemIndex = 0;
};

}  // namespace Tessel::Modules::ShopSystem
