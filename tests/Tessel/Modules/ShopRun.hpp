#pragma once
// One run of the program for the shop tests: a runtime on tests/data/shop and
// a shared save folder, with the kit's wallet, shop and notification modules
// set up. Every change of the shop's selection is recorded.
#include <memory>
#include <vector>

#include "Engine/Data/Assets.hpp"
#include "MessagingKit.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"
#include "Tessel/Modules/ShopSystem/ShopManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace Tessel::Testing {

using Modules::ShopSystem::Item;
using Modules::ShopSystem::Shop;
using Modules::ShopSystem::ShopManager;
using Modules::WalletSystem::Wallet;

struct ProgramRun {
  explicit ProgramRun(const Engine::Testing::TempFolder& saves) : host(Options(saves)) {
    auto modules = std::make_unique<Engine::GameObject>("Shop Modules");
    auto* wallets = modules->AddComponent<Modules::WalletSystem::WalletsManager>();
    money = Engine::Assets::Load<Wallet>("Money");
    wallets->money = money;
    wallets->wallets = {money};
    shop = Engine::Assets::Load<Shop>("Balls");
    modules->AddComponent<ShopManager>()->allShops = {shop};
    kit = std::make_unique<MessagingKit>();
    for (auto* module : modules->GetComponents<Core::ISetup>()) module->Setup(*Core::TesselManager::Instance());
    Engine::Runtime::Get().Adopt(std::move(modules));
    shop->OnSelectedItemChanged.Add([this](Item* item) { changes.push_back(item); });
  }
  static Engine::RuntimeOptions Options(const Engine::Testing::TempFolder& saves) {
    Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
    options.assetsDir = QUENLOCK_TEST_DATA "/shop";
    options.saveDir = saves.Path().string();
    return options;
  }
  Item& ItemAt(std::size_t i) const { return *shop->AllItems().at(i); }

  Engine::Testing::TestHost host;
  std::unique_ptr<MessagingKit> kit;
  Wallet* money = nullptr;
  Shop* shop = nullptr;
  std::vector<Item*> changes;
};

}  // namespace Tessel::Testing
