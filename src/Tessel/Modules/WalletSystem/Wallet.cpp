/*
 * Moves a currency's total and its current-game amount together and tells listeners about it. Add
 * and TryRemove go through Change, which floors the sums at zero; the two setters then apply the
 * limit and announce the value. Resets use the setters directly and send their own records.
 * Changes only mark the wallet, and Save does the writing.
 */
#include "Tessel/Modules/WalletSystem/Wallet.hpp"

#include <algorithm>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Modules/Shared/AnnouncedValue.hpp"
#include "Tessel/Modules/Shared/SaturatingSum.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::WalletSystem::Wallet, "Tessel.Modules.WalletSystem.Wallet")

namespace Tessel::Modules::WalletSystem {
using Shared::ModifyOperation;

void Wallet::Describe(Engine::Fields& fields) {
  fields.Field("walletID", walletID, Engine::Names::UniqueId("wallet"));
  fields.Field("walletName", walletName);
  fields.Field("walletDescription", walletDescription);
  fields.Field("walletSprite", walletSprite, Engine::AssetFile::Image);
  fields.Field("startAmount", startAmount, Engine::Range::AtLeast(0));
  fields.Field("hasMax", hasMax);
  fields.Field("max", max, Engine::Range::AtLeast(0));
}

void Wallet::OnLoaded() {
  if (walletID.empty()) Engine::Debug::LogError("/walletID: a wallet needs an identifier");
  // This is only reported. With a start amount of 10 and a limit of 5, a wallet with nothing
  // stored begins at 5.
  if (hasMax && max < startAmount)
    Engine::Debug::LogError("/max: the limit " + std::to_string(max) + " is below the start amount " +
                            std::to_string(startAmount) + " of wallet " + Engine::Quoted(walletID));
}

// The inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
// Without hasMax the value passes unchanged.
int Wallet::Limited(int value) const { return hasMax ? std::clamp(value, 0, std::max(max, 0)) : value; }

void Wallet::SetCurrentAmount(int value) {
  Shared::SetAnnounced(_currentAmount, value, OnCurrentAmountChanged, [this](int v) { return Limited(v); });
}

void Wallet::SetCurrentGameAmount(int value) {
  Shared::SetAnnounced(_currentGameAmount, value, OnCurrentGameAmountChanged, [this](int v) { return Limited(v); });
}

void Wallet::Setup() {
  SetCurrentAmount(Engine::SaveStore::GetInt(StoreKey(), startAmount));
  SetCurrentGameAmount(0);
  // A freshly loaded total counts as unchanged, even if the limit lowered it.
  _hasChanged = false;
}

void Wallet::Save(bool force) {
  if (!force && !_hasChanged) return;
  Engine::SaveStore::SetInt(StoreKey(), _currentAmount);
  _hasChanged = false;
}

void Wallet::Change(long long delta, int amount, ModifyOperation operation) {
  // The record carries the amount asked for, not the amount gained: at 8 with a limit of 10,
  // adding 5 gives a total of 10 and a record of 10 and 5.
  SetCurrentAmount(std::max(Shared::SaturatingSum(_currentAmount, delta), 0));
  OnWalletModified.Invoke({_currentAmount, amount, operation});
  _hasChanged = true;
  // Moves by the full delta, whatever the total's limit swallowed, and is floored by itself:
  // removing 3 from a current-game amount of 0 leaves 0.
  SetCurrentGameAmount(std::max(Shared::SaturatingSum(_currentGameAmount, delta), 0));
  OnCurrentGameAmountModified.Invoke({_currentGameAmount, amount, operation});
}

void Wallet::Add(int amount) { Change(amount, amount, ModifyOperation::Add); }

bool Wallet::TryRemove(int amount, bool force) {
  // Taking away less than nothing would pay the player: refused, forced or not.
  if (amount < 0) {
    Engine::Debug::LogWarning("Wallet " + Engine::Quoted(walletID) + ": can't remove a negative amount (" +
                              std::to_string(amount) + ")");
    return false;
  }
  // With force, a removal larger than the total goes on and empties the wallet: 8 from 5 leaves 0
  // and returns true.
  if (_currentAmount < amount && !force) return false;
  Change(-static_cast<long long>(amount), amount, ModifyOperation::Remove);
  return true;
}

void Wallet::ResetWallet() {
  SetCurrentAmount(startAmount);
  OnWalletModified.Invoke({_currentAmount, 0, ModifyOperation::Reset});
  _hasChanged = true;
  ResetCurrentGameAmount();
}

void Wallet::ResetCurrentGameAmount() {
  SetCurrentGameAmount(0);
  OnCurrentGameAmountModified.Invoke({_currentGameAmount, 0, ModifyOperation::Reset});
}

}  // namespace Tessel::Modules::WalletSystem
