#pragma once
// The kit module that registers the wallets by identifier, loads them at the
// kit's set-up and writes the changed ones when the root manager saves.
// The first wallet listed with an identifier answers lookups; later ones with
// the same identifier are still set up and saved.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Tessel/Core/IGameAmounts.hpp"
#include "Tessel/Core/ISave.hpp"
#include "Tessel/Core/ISetup.hpp"
#include "Tessel/Modules/WalletSystem/Wallet.hpp"

namespace Tessel::Modules::WalletSystem {

class WalletsManager : public Engine::Component, public Core::ISetup, public Core::ISave, public Core::IGameAmounts {
 public:
  static WalletsManager* Instance();

  Engine::AssetRef<Wallet> money;  // the main currency; the designer lists it in `wallets` too
  std::vector<Engine::AssetRef<Wallet>> wallets;

  Wallet* Money() const { return money.Get(); }

  void Setup(Core::TesselManager& tesselManager) override;
  void Save() override;
  bool TryGetWallet(const std::string& walletID, Wallet*& wallet) const;
  const std::vector<Engine::AssetRef<Wallet>>& GetAllWallets() const { return wallets; }
  void ResetAllWallets();
  void ResetCurrentGameAmount() override;

  void Describe(Engine::Fields& fields) override;

 private:
  void Register(Wallet& wallet);

  std::unordered_map<std::string, Wallet*> _walletsDic;
};

}  // namespace Tessel::Modules::WalletSystem
