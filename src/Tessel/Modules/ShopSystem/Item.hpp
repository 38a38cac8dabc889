#pragma once
// Something a shop sells for one wallet's currency. Free items count as owned
// without buying; a bought item is owned for good, its ownership stored under
// "ItemOpen" + the asset's own name (not itemName), written when it is bought.
#include <string>

#include "Engine/Data/Asset.hpp"
#include "Engine/Data/TemplateRef.hpp"

namespace Tessel::Modules::ShopSystem {

class Item : public Engine::Asset {
 public:
  const std::string& ItemName() const { return itemName; }
  const std::string& ItemDescription() const { return itemDescription; }
  const std::string& ItemSprite() const { return itemSprite; }
  const Engine::TemplateRef& ItemObject() const { return itemObject; }
  const std::string& WalletName() const { return walletName; }
  int Cost() const { return cost; }
  bool IsOpen() const { return isFree || _isOpen; }
  std::string SaveKey() const { return "ItemOpen" + Name(); }

  // Loads the ownership.
  virtual void Setup();
  // Marks the item bought and writes it; false when it was owned already.
  virtual bool TryBuy();

  void Describe(Engine::Fields& fields) override;

 protected:
  std::string itemName = "Name";
  std::string itemDescription = "Description";
  std::string itemSprite;  // a picture under assets/, shown in shop slots
  Engine::TemplateRef itemObject;  // what the game makes for the item; the kit does not read it
  std::string walletName = "Money";
  int cost = 20;
  bool isFree = false;
  bool _isOpen = false;

 private:
  void SetIsOpen(bool open) { _isOpen = open; }
};

}  // namespace Tessel::Modules::ShopSystem
