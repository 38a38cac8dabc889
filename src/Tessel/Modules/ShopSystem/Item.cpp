/*
 * Restores an item's ownership from the store and records a purchase there. No money moves here:
 * Shop takes the price before it calls TryBuy.
 */
#include "Tessel/Modules/ShopSystem/Item.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Store/SaveStore.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::ShopSystem::Item, "Tessel.Modules.ShopSystem.Item")

namespace Tessel::Modules::ShopSystem {

void Item::Describe(Engine::Fields& fields) {
  fields.Field("itemName", itemName);
  fields.Field("itemDescription", itemDescription);
  fields.Field("itemSprite", itemSprite, Engine::AssetFile::Image);
  // The game wears the item's look: the sprite of the template's sprite renderer.
  fields.Field("itemObject", itemObject,
               Engine::TemplateWith<Engine::SpriteRenderer>("a look to wear (it needs an Engine.SpriteRenderer)"));
  fields.Field("walletName", walletName, Engine::Names::IdOf("wallet"));
  fields.Field("cost", cost, Engine::Range::AtLeast(0));
  fields.Field("isFree", isFree);
}

// isFree is the fallback when nothing is stored, so a free item without an entry starts out owned
// and TryBuy turns it down.
void Item::Setup() { SetIsOpen(Engine::SaveStore::GetBool(SaveKey(), isFree)); }

bool Item::TryBuy() {
  if (_isOpen) return false;
  SetIsOpen(true);
  // Written at once under the key Setup reads, so the next Setup finds the item owned.
  Engine::SaveStore::SetBool(SaveKey(), true);
  return true;
}

}  // namespace Tessel::Modules::ShopSystem
