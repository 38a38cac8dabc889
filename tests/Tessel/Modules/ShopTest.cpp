// Buying and selecting: ownership and selection stored when they change, the
// payment stored with them, "No Money" over any notification.
#include "Tessel/Modules/ShopSystem/Shop.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Data/Assets.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "MessagingKit.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"
#include "Tessel/Modules/ShopSystem/ShopManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace Tessel::Modules::ShopSystem {
namespace {

using WalletSystem::Wallet;

// One run of the program: a runtime on the shared save folder with the kit's
// wallet, shop and notification modules set up.
struct ProgramRun {
  explicit ProgramRun(const Engine::Testing::TempFolder& saves) : host(Options(saves)) {
    auto modules = std::make_unique<Engine::GameObject>("Shop Modules");
    auto* wallets = modules->AddComponent<WalletSystem::WalletsManager>();
    money = Engine::Assets::Load<Wallet>("Money");
    wallets->money = money;
    wallets->wallets = {money};
    shop = Engine::Assets::Load<Shop>("Balls");
    modules->AddComponent<ShopManager>()->allShops = {shop};
    kit = std::make_unique<Testing::MessagingKit>();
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
  std::unique_ptr<Testing::MessagingKit> kit;
  Wallet* money = nullptr;
  Shop* shop = nullptr;
  std::vector<Item*> changes;
};

class ShopTest : public ::testing::Test {
 protected:
  Engine::Testing::TempFolder saves;
};

TEST_F(ShopTest, AFirstRunSelectsTheFirstItemAndAFreeItemIsOwnedWithoutAKey) {
  ProgramRun run(saves);
  Shop* found = nullptr;
  ASSERT_TRUE(ShopManager::Instance()->TryGetShop("Balls", found));
  EXPECT_EQ(found, run.shop);
  EXPECT_FALSE(ShopManager::Instance()->TryGetShop("Paddles", found));
  EXPECT_EQ(run.shop->SelectedItemIndex(), 0);
  EXPECT_TRUE(run.ItemAt(0).IsOpen());
  EXPECT_FALSE(run.ItemAt(1).IsOpen());
  EXPECT_EQ(run.ItemAt(0).SaveKey(), "ItemOpenItems/Classic") << "keyed by the asset's name, not itemName";
  EXPECT_FALSE(run.shop->TrySelectItem(run.ItemAt(0))) << "already selected";
  EXPECT_TRUE(run.changes.empty());
}

TEST_F(ShopTest, ABuyPaysMarksOwnedSelectsAndWritesAllOfItAtOnce) {
  ProgramRun run(saves);
  Item& sun = run.ItemAt(1);
  ASSERT_TRUE(run.shop->TrySelectItem(sun));
  EXPECT_EQ(run.money->CurrentAmount(), 5);
  EXPECT_TRUE(sun.IsOpen());
  EXPECT_EQ(run.changes, std::vector<Item*>{&sun});
  // Nothing was saved by the root manager: all three are in the store already.
  EXPECT_TRUE(Engine::SaveStore::GetBool("ItemOpenItems/Sun", false));
  EXPECT_EQ(Engine::SaveStore::GetInt("CurrentWalletValueMoney", -1), 5);
  EXPECT_EQ(Engine::SaveStore::GetInt("SelectedItemBalls", -1), 1);
  EXPECT_FALSE(run.ItemAt(2).IsOpen()) << "the same itemName under another asset name is another item";

  EXPECT_FALSE(run.shop->TrySelectItem(sun));
  EXPECT_TRUE(run.shop->TrySelectItem(run.ItemAt(0))) << "an owned item switches back without paying";
  EXPECT_EQ(run.money->CurrentAmount(), 5);
  EXPECT_EQ(Engine::SaveStore::GetInt("SelectedItemBalls", -1), 0);
}

TEST_F(ShopTest, WithoutEnoughMoneyNothingChangesAndThePlayerIsTold) {
  ProgramRun run(saves);
  run.kit->notifier->Notify("Something else", 5.0f, NotificationSystem::NotificationIconType::Warning, false);
  EXPECT_FALSE(run.shop->TrySelectItem(run.ItemAt(3)));
  EXPECT_EQ(run.money->CurrentAmount(), 25);
  EXPECT_FALSE(run.ItemAt(3).IsOpen());
  EXPECT_EQ(run.shop->SelectedItemIndex(), 0);
  EXPECT_TRUE(run.changes.empty());
  EXPECT_TRUE(run.host.log().Contains(Engine::LogLevel::Info, "No Money"));
  EXPECT_EQ(run.kit->popup->text->Text(), "No Money") << "forced over the message on screen";
  run.host.Frames(70);
  EXPECT_FALSE(run.kit->notifier->IsNotifying()) << "for one second";
}

TEST_F(ShopTest, OwnershipSelectionAndPaymentSurviveARestart) {
  {
    ProgramRun first(saves);
    ASSERT_TRUE(first.shop->TrySelectItem(first.ItemAt(1)));
  }  // the program ends without saving
  ProgramRun second(saves);
  EXPECT_EQ(second.shop->SelectedItemIndex(), 1);
  EXPECT_TRUE(second.ItemAt(1).IsOpen());
  EXPECT_EQ(second.money->CurrentAmount(), 5);
}

TEST_F(ShopTest, AStoredPositionPastTheEndOfTheListSelectsTheFirstItem) {
  {
    ProgramRun first(saves);
    Engine::SaveStore::SetInt("SelectedItemBalls", 9);
  }
  ProgramRun second(saves);
  EXPECT_EQ(second.shop->SelectedItemIndex(), 0);
  EXPECT_EQ(second.shop->SelectedItem(), &second.ItemAt(0));
}

}  // namespace
}  // namespace Tessel::Modules::ShopSystem
