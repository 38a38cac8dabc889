/*
 * Keeps a displayed number equal to one of a wallet's two amounts. The chosen type decides both
 * which modify event is watched and which amount is read on enabling; from then on the event's
 * record supplies the number. Listening lasts from OnEnable to OnDisable, and without a wallet
 * nothing is watched.
 */
#include "Tessel/Modules/WalletSystem/WalletDisplay.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::WalletSystem::WalletDisplay, "Tessel.Modules.WalletSystem.WalletDisplay", 0)

namespace Tessel::Modules::WalletSystem {
void WalletDisplay::Describe(Engine::Fields& fields) {
  BaseDisplay::Describe(fields);
  fields.Field("displayType", type);  // "type" names the component in designer files
  fields.Field("wallet", wallet);
  fields.Field("walletImage", walletImage);
  fields.Field("animateWhenUpdated", animateWhenUpdated);
  fields.Field("iconToAnimate", iconToAnimate);
}

std::string WalletDisplay::GetDisplayName() const {
  return "Wallet Display => " + (wallet ? wallet->WalletName() : std::string());
}

// Needs a wallet, so callers check first. OnEnable and OnDisable both ask here, so type and wallet
// must not change in between, or the listener would be removed from the wrong event.
Engine::Event<WalletModifyData>& WalletDisplay::WatchedEvent() const {
  return type == WalletDisplayType::MainValue ? wallet->OnWalletModified : wallet->OnCurrentGameAmountModified;
}

void WalletDisplay::OnStart() {
  if (walletImage && wallet) ShowPicture(*walletImage, wallet->WalletSprite());
}

void WalletDisplay::OnEnable() {
  if (!wallet) return;
  WatchedEvent().Add(this, &WalletDisplay::OnWalletChanged);
  // Shows the present amount at once, since the event fires only on the next change.
  UpdateValue(type == WalletDisplayType::MainValue ? wallet->CurrentAmount() : wallet->CurrentGameAmount());
}

void WalletDisplay::OnDisable() {
  if (wallet) WatchedEvent().Remove(this, &WalletDisplay::OnWalletChanged);
}

void WalletDisplay::OnWalletChanged(WalletModifyData data) {
  UpdateValue(data.CurrentAmount);
  // The number is already updated at this point; only the punch is skipped, for a reset or when
  // there is no icon.
  if (!animateWhenUpdated || data.Operation == Shared::ModifyOperation::Reset || !iconToAnimate) return;
  _punch.Play(iconToAnimate->Transform());
}

}  // namespace Tessel::Modules::WalletSystem
