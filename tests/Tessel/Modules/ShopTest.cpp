// Buying and selecting: ownership and selection stored when they change, the
// payment stored with them, "No Money" over any notification.
#include "Tessel/Modules/ShopSystem/Shop.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Store/SaveStore.hpp"
#include "ShopRun.hpp"
#include "Tessel/Modules/ShopSystem/ShopManager.hpp"

namespace Tessel::Modules::ShopSystem {
namespace {

using Testing::ProgramRun;

// Buys and selects items through whole program runs that share one save folder. Each ProgramRun
// sets up the wallet, shop and notification modules from the test data, and a restart is played by
// ending one run's scope and building another on the same folder. TrySelectItem does the buying
// and the selecting in one call, and its results are checked both on the live objects and in the
// store.
class ShopTest : public ::testing::Test {
 protected:
  // A member of the fixture, so it outlives the runs built inside a test, and a new one is made
  // for each test.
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
  // The run starts listening after the modules' set-up, so a selection made while loading is not
  // recorded.
  EXPECT_TRUE(run.changes.empty());
}

TEST_F(ShopTest, ABuyPaysMarksOwnedSelectsAndWritesAllOfItAtOnce) {
  ProgramRun run(saves);
  Item& sun = run.ItemAt(1);
  // The wallet starts at 25 and this item costs 20, which leaves the 5 checked below.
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
  // Keeps the notifier busy for 5 s, so "No Money" can show only by replacing this message.
  run.kit->notifier->Notify("Something else", 5.0f, NotificationSystem::NotificationIconType::Warning, false);
  EXPECT_FALSE(run.shop->TrySelectItem(run.ItemAt(3)));
  EXPECT_EQ(run.money->CurrentAmount(), 25);
  EXPECT_FALSE(run.ItemAt(3).IsOpen());
  EXPECT_EQ(run.shop->SelectedItemIndex(), 0);
  EXPECT_TRUE(run.changes.empty());
  EXPECT_TRUE(run.host.log().Contains(Engine::LogLevel::Info, "No Money"));
  EXPECT_EQ(run.kit->popup->text->Text(), "No Money") << "forced over the message on screen";
  // About 1.17 s: longer than the one second of "No Money" but well short of the first message's 5
  // s, which therefore does not come back.
  run.host.Frames(70);
  EXPECT_FALSE(run.kit->notifier->IsNotifying()) << "for one second";
}

TEST_F(ShopTest, OwnershipSelectionAndPaymentSurviveARestart) {
  {
    // The inner scope destroys this run before the next is built, so the second can know the
    // purchase only from the save folder.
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
    // Written straight to the store, past the shop, because TrySelectItem takes an item and not a
    // position.
    Engine::SaveStore::SetInt("SelectedItemBalls", 9);
  }
  ProgramRun second(saves);
  EXPECT_EQ(second.shop->SelectedItemIndex(), 0);
  EXPECT_EQ(second.shop->SelectedItem(), &second.ItemAt(0));
}

// An edited save selects a skin the player never bought: the free one is worn.
TEST_F(ShopTest, AStoredSelectionOfAnItemNeverBoughtWearsTheFreeOne) {
  {
    ProgramRun first(saves);
    // Position 1 is inside the list, so only the missing ownership can turn it down, unlike a
    // position past the end.
    Engine::SaveStore::SetInt("SelectedItemBalls", 1);
  }
  ProgramRun second(saves);
  EXPECT_FALSE(second.ItemAt(1).IsOpen());
  EXPECT_EQ(second.shop->SelectedItem(), &second.ItemAt(0));
  EXPECT_TRUE(second.host.log().Contains(Engine::LogLevel::Warning, "was never bought"));
  EXPECT_EQ(second.changes, std::vector<Item*>{});  // told before the run listened: nothing since
  // The refused selection leaves the item unowned and the wallet untouched, so this is an ordinary
  // first purchase.
  ASSERT_TRUE(second.shop->TrySelectItem(second.ItemAt(1))) << "buying it still works";
  EXPECT_TRUE(second.ItemAt(1).IsOpen());
}

}  // namespace
}  // namespace Tessel::Modules::ShopSystem
