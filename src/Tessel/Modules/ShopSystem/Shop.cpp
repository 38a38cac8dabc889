/*
 * Sells items and remembers which one is selected, as an index into allItems. Setup loads each
 * item's ownership, then the stored index, and corrects that index before listeners hear of it.
 * TrySelectItem is the single way in for a tap: it pays for an item not yet owned, selects it,
 * announces it and stores the index.
 */
#include "Tessel/Modules/ShopSystem/Shop.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Store/SaveBatch.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::ShopSystem::Shop, "Tessel.Modules.ShopSystem.Shop")

namespace Tessel::Modules::ShopSystem {

using WalletSystem::Wallet;

namespace {

// Takes the price from the item's wallet; without enough, tells the player.
bool TryPay(const Item& item, Wallet*& wallet) {
  auto* wallets = WalletSystem::WalletsManager::Instance();
  // No manager or an unknown wallet name refuses the sale without the notice; that is kept for a
  // wallet that is short.
  if (!wallets || !wallets->TryGetWallet(item.WalletName(), wallet)) return false;
  if (wallet->TryRemove(item.Cost(), false)) return true;
  Engine::Debug::Log("No Money");
  if (auto* notifications = NotificationSystem::NotificationManager::Instance())
    notifications->Notify("No Money", 1.0f, NotificationSystem::NotificationIconType::Idle, true);
  return false;
}

}  // namespace

void Shop::Describe(Engine::Fields& fields) {
  fields.Field("shopID", shopID, Engine::Names::UniqueId("shop"));
  fields.Field("allItems", allItems, Engine::ListRule{.distinct = true, .noNull = true});
}

Item* Shop::SelectedItem() const {
  // Also covers an empty list, where index 0 is out of range and the result is null.
  if (_selectedItemIndex < 0 || _selectedItemIndex >= static_cast<int>(allItems.size())) return nullptr;
  return allItems[static_cast<std::size_t>(_selectedItemIndex)].Get();
}

void Shop::Setup(ShopManager&) {
  for (const Engine::AssetRef<Item>& item : allItems)
    if (item) item->Setup();
  _selectedItemIndex = Engine::SaveStore::GetInt(SaveKey(), 0);
  // A stored index can outlive a longer list: 7 in a shop of 5 items falls back to 0.
  if (_selectedItemIndex < 0 || _selectedItemIndex >= static_cast<int>(allItems.size())) _selectedItemIndex = 0;
  // Needs the item Setup calls above, since it reads the ownership they load.
  WearOnlyWhatIsOwned();
  if (OnSelectedItemChanged.HasListeners()) OnSelectedItemChanged.Invoke(SelectedItem());
}

// A stored selection of an item never bought (an edited or damaged save) is
// not worn: the first item the player owns is, a free one at the latest.
void Shop::WearOnlyWhatIsOwned() {
  const Item* selected = SelectedItem();
  if (!selected || selected->IsOpen()) return;
  for (std::size_t i = 0; i < allItems.size(); ++i) {
    if (!allItems[i] || !allItems[i]->IsOpen()) continue;
    Engine::Debug::LogWarning("Shop " + Engine::Quoted(shopID) + ": the selected " + Engine::Quoted(selected->Name()) +
                              " was never bought; wearing " + Engine::Quoted(allItems[i]->Name()));
    // Changed in memory only; the stored index stays as it was until the next successful
    // TrySelectItem.
    _selectedItemIndex = static_cast<int>(i);
    return;
  }
}

int Shop::IndexOf(const Item& item) const {
  // Items are matched by address, so another asset with the same name is not taken for this one.
  for (std::size_t i = 0; i < allItems.size(); ++i)
    if (allItems[i].Get() == &item) return static_cast<int>(i);
  return -1;
}

bool Shop::TrySelectItem(Item& item) {
  // Selecting the selected item again returns false, with no payment, event or write.
  if (&item == SelectedItem()) return false;
  const int index = IndexOf(item);
  if (index < 0) {
    Engine::Debug::LogWarning("Shop " + Engine::Quoted(shopID) + " does not sell " + Engine::Quoted(item.Name()));
    return false;
  }
  // Lives until the function returns, so the ownership, wallet and selection writes all happen
  // within it.
  Engine::SaveBatch batch;
  const bool buying = !item.IsOpen();
  Wallet* wallet = nullptr;
  // A failed payment leaves before anything is changed, so the old selection stands. On success
  // TryPay has filled in wallet, which is why it is used below only when buying.
  if (buying && !TryPay(item, wallet)) return false;
  _selectedItemIndex = index;
  if (buying) {
    item.TryBuy();
    wallet->Save(false);
  }
  // Listeners run after the index and the ownership are updated, so a slot that redraws here sees
  // the item as owned and selected.
  if (OnSelectedItemChanged.HasListeners()) OnSelectedItemChanged.Invoke(SelectedItem());
  Engine::SaveStore::SetInt(SaveKey(), _selectedItemIndex);
  return true;
}

}  // namespace Tessel::Modules::ShopSystem
