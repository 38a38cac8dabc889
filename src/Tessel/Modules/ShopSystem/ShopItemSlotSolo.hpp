#pragma once
// A stand-alone slot a designer places for one item of one shop. It follows
// the shop's selection while enabled, so it stays in step with any ShopUI of
// the same shop.
#include "Engine/Data/Asset.hpp"
#include "Tessel/Modules/ShopSystem/BaseShopItemSlot.hpp"
#include "Tessel/Modules/ShopSystem/Shop.hpp"

namespace Tessel::Modules::ShopSystem {

class ShopItemSlotSolo : public BaseShopItemSlot {
 public:
  Engine::AssetRef<Item> item;
  Engine::AssetRef<Shop> shop;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void Refresh(Item* selectedItem);
};

}  // namespace Tessel::Modules::ShopSystem
