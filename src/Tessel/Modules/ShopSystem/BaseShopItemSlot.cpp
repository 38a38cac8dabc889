/*
 * Fills a shop slot's widgets from an item and forwards button taps to a stored callback. Each
 * widget is optional and is skipped when unset. ShowItem draws everything but the selection mark,
 * and ShowMarks refreshes only what a purchase or selection can change. OnTap may be called
 * repeatedly, because the callback and the button subscription are kept apart.
 */
#include "Tessel/Modules/ShopSystem/BaseShopItemSlot.hpp"

#include <string>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace Tessel::Modules::ShopSystem {

void BaseShopItemSlot::Describe(Engine::Fields& fields) {
  fields.Field("button", button);
  fields.Field("itemImage", itemImage);
  fields.Field("costText", costText);
  fields.Field("selectedObject", selectedObject);
  fields.Field("openObject", openObject);
  fields.Field("closeObject", closeObject);
  fields.Field("nameText", nameText);
  fields.Field("currencyImage", currencyImage);
}

void BaseShopItemSlot::ShowItem(const Item& item) {
  if (Engine::Label* cost = costText.Get()) cost->SetText(std::to_string(item.Cost()));
  if (Engine::UIImage* image = itemImage.Get()) image->LoadSprite(item.ItemSprite());
  if (Engine::Label* name = nameText.Get()) name->SetText(item.ItemName());
  WalletSystem::Wallet* wallet = nullptr;
  auto* wallets = WalletSystem::WalletsManager::Instance();
  // Without a wallets manager or a matching wallet the currency picture stays as it was.
  if (Engine::UIImage* currency = currencyImage.Get(); currency && wallets && wallets->TryGetWallet(item.WalletName(), wallet))
    currency->LoadSprite(wallet->WalletSprite());
  ShowOwnership(item);
}

void BaseShopItemSlot::ShowMarks(const Item& item, const Item* selectedItem) {
  ShowOwnership(item);
  // Compares addresses, so another item with equal fields is not marked; a null selection hides
  // the mark.
  if (Engine::GameObject* mark = selectedObject.Get()) mark->SetActive(selectedItem == &item);
}

void BaseShopItemSlot::ShowOwnership(const Item& item) {
  if (Engine::GameObject* open = openObject.Get()) open->SetActive(item.IsOpen());
  if (Engine::GameObject* close = closeObject.Get()) close->SetActive(!item.IsOpen());
}

void BaseShopItemSlot::OnTap(std::function<void()> tap) {
  // Stored before the early return below, so a repeated call swaps the callback even when the
  // button is already wired.
  _tap = std::move(tap);
  if (!button) button.Reset(GetComponent<Engine::Button>());
  Engine::Button* target = button.Get();
  if (!target || _wired.Get() == target) return;
  // When the button was changed since the last call, the old one must be let go, or both would run
  // the callback.
  if (Engine::Button* old = _wired.Get()) old->OnClick.Remove(this, &BaseShopItemSlot::Tapped);
  target->OnClick.Add(this, &BaseShopItemSlot::Tapped);
  _wired.Reset(target);
}

void BaseShopItemSlot::Tapped() {
  // Calling an empty std::function throws, hence the check.
  if (_tap) _tap();
}

void BaseShopItemSlot::OnDestroy() {
  if (Engine::Button* wired = _wired.Get()) wired->OnClick.Remove(this, &BaseShopItemSlot::Tapped);
}

}  // namespace Tessel::Modules::ShopSystem
