/*
 * Loads, finds, saves and resets the wallets as a group. Setup fills the lookup map that
 * TryGetWallet reads, while saving and resetting walk the designer's list.
 */
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::WalletSystem::WalletsManager, "Tessel.Modules.WalletSystem.WalletsManager", 0)

namespace Tessel::Modules::WalletSystem {

WalletsManager* WalletsManager::Instance() { return Core::InstanceSlot<WalletsManager>::Get(); }

void WalletsManager::Describe(Engine::Fields& fields) {
  fields.Field("money", money);
  fields.Field("wallets", wallets, Engine::ListRule{.distinct = true, .noNull = true});
}


// emplace never replaces an entry, so the order of registration decides which wallet answers for a
// shared identifier.
void WalletsManager::Register(Wallet& wallet) { _walletsDic.emplace(wallet.WalletID(), &wallet); }

void WalletsManager::Setup(Core::TesselManager&) {
  Core::InstanceSlot<WalletsManager>::Set(this);
  Core::InstanceSlot<Core::IGameAmounts>::Set(this);
  _walletsDic.clear();
  for (const Engine::AssetRef<Wallet>& wallet : wallets) {
    if (!wallet) continue;
    Register(*wallet);
    wallet->Setup();
  }
  // Registered after the list: if money is listed as well, it is loaded once more and its entry
  // stays.
  if (money) {
    money->Setup();
    Register(*money);
  }
}

void WalletsManager::Save() {
  // Without force, a wallet that hasn't changed skips its write.
  for (const Engine::AssetRef<Wallet>& wallet : wallets)
    if (wallet) wallet->Save(false);
}

bool WalletsManager::TryGetWallet(const std::string& walletID, Wallet*& wallet) const {
  const auto found = _walletsDic.find(walletID);
  wallet = found == _walletsDic.end() ? nullptr : found->second;
  return wallet != nullptr;
}

// Totals return to their start amounts and current-game amounts to zero; the store is untouched
// until the next save.
void WalletsManager::ResetAllWallets() {
  for (const Engine::AssetRef<Wallet>& wallet : wallets)
    if (wallet) wallet->ResetWallet();
}

void WalletsManager::ResetCurrentGameAmount() {
  for (const Engine::AssetRef<Wallet>& wallet : wallets)
    if (wallet) wallet->ResetCurrentGameAmount();
}

}  // namespace Tessel::Modules::WalletSystem
