#pragma once
// One currency (coins, diamonds): a designer asset with two amounts. The total
// persists under "CurrentWalletValue" + walletID; the current-game amount
// counts what the running game gained and is never stored.
//
// Both amounts follow one setter rule: a request equal to the stored value
// changes nothing; any other is limited to 0..max when hasMax is on, stored,
// and announced (even when the limit brought it back to the old value).
// Sums never wrap: they stop at the ends of int.
#include <string>

#include "Engine/Core/Event.hpp"
#include "Engine/Data/Asset.hpp"
#include "Tessel/Modules/WalletSystem/WalletModifyData.hpp"

namespace Tessel::Modules::WalletSystem {

class Wallet : public Engine::Asset {
 public:
  static constexpr const char* kKeyPrefix = "CurrentWalletValue";

  std::string walletID = "WalletID";
  std::string walletName = "Wallet Name";
  std::string walletDescription = "Wallet Description";
  std::string walletSprite;  // image under assets/, empty for none
  int startAmount = 10;
  bool hasMax = false;
  int max = 10;

  Engine::Event<int> OnCurrentAmountChanged;
  Engine::Event<int> OnCurrentGameAmountChanged;
  Engine::Event<WalletModifyData> OnWalletModified;
  Engine::Event<WalletModifyData> OnCurrentGameAmountModified;

  const std::string& WalletID() const { return walletID; }
  const std::string& WalletName() const { return walletName; }
  const std::string& WalletDescription() const { return walletDescription; }
  const std::string& WalletSprite() const { return walletSprite; }
  int CurrentAmount() const { return _currentAmount; }
  int CurrentGameAmount() const { return _currentGameAmount; }
  bool HasChanged() const { return _hasChanged; }

  // Loads the total (startAmount when nothing is stored); the current-game amount becomes 0.
  void Setup();
  // Writes the total when forced or when it changed since the last load or save.
  void Save(bool force);
  void Add(int amount);
  // Without force, false and nothing changes when the total is below amount.
  // A negative amount is refused (false, a warning, nothing changes).
  bool TryRemove(int amount, bool force);
  void ResetWallet();
  void ResetCurrentGameAmount();
  bool Has(int amount) const { return _currentAmount >= amount; }

  void Describe(Engine::Fields& fields) override;
  void OnLoaded() override;

 private:
  std::string StoreKey() const { return kKeyPrefix + walletID; }
  int Limited(int value) const;
  void SetCurrentAmount(int value);
  void SetCurrentGameAmount(int value);
  // Both amounts move by delta, floored at 0; both records report `amount`.
  void Change(long long delta, int amount, Shared::ModifyOperation operation);

  bool _hasChanged = false;
  int _currentAmount = 0;
  int _currentGameAmount = 0;
};

}  // namespace Tessel::Modules::WalletSystem
