#include "Tessel/Modules/ShopSystem/Item.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Store/SaveStore.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::ShopSystem::Item, "Tessel.Modules.ShopSystem.Item")

namespace Tessel::Modules::ShopSystem {

void Item::Describe(Engine::Fields& fields) {
  fields.Field("itemName", itemName);
  fields.Field("itemDescription", itemDescription);
  fields.Field("itemSprite", itemSprite, Engine::AssetFile::Image);
  fields.Field("itemObject", itemObject);
  fields.Field("walletName", walletName, Engine::Names::IdOf("wallet"));
  fields.Field("cost", cost, Engine::Range::AtLeast(0));
  fields.Field("isFree", isFree);
}

void Item::Setup() { SetIsOpen(Engine::SaveStore::GetBool(SaveKey(), isFree)); }

bool Item::TryBuy() {
  if (_isOpen) return false;
  SetIsOpen(true);
  Engine::SaveStore::SetBool(SaveKey(), true);
  return true;
}

}  // namespace Tessel::Modules::ShopSystem
