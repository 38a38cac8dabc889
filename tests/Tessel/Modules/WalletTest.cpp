// A wallet's setter rule, limits, records and what it saves.
#include "Tessel/Modules/WalletSystem/Wallet.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Engine/Store/SaveStore.hpp"
#include "TestHost.hpp"

namespace Tessel::Modules::WalletSystem {
namespace {
using Shared::ModifyOperation;

// Keeps what each of the wallet's four events sends, in order. The listeners capture this and are
// never removed, so a recorder must stay where it was built and the wallet must not change after
// it is gone.
struct Recorder {
  std::vector<int> totals, gameAmounts;
  std::vector<WalletModifyData> records, gameRecords;
  explicit Recorder(Wallet& w) {
    w.OnCurrentAmountChanged.Add([this](int v) { totals.push_back(v); });
    w.OnCurrentGameAmountChanged.Add([this](int v) { gameAmounts.push_back(v); });
    w.OnWalletModified.Add([this](WalletModifyData d) { records.push_back(d); });
    w.OnCurrentGameAmountModified.Add([this](WalletModifyData d) { gameRecords.push_back(d); });
  }
};

void ExpectRecord(const WalletModifyData& d, int current, int modified, ModifyOperation op) {
  EXPECT_EQ(d.CurrentAmount, current);
  EXPECT_EQ(d.ModifiedAmount, modified);
  EXPECT_EQ(d.Operation, op);
}

class WalletTest : public ::testing::Test {
 protected:
  WalletTest() {
    // The ID comes before Setup because the stored total is found by it: the key below ends in
    // "Money".
    wallet.walletID = "Money";
    wallet.Setup();
  }
  // Declared before the wallet, so the host is there when the wallet is set up and outlives it.
  Engine::Testing::TestHost host;
  Wallet wallet;
  const char* key = "CurrentWalletValueMoney";
};

TEST_F(WalletTest, LoadsTheStartAmountAndSavesOnlyWhenForcedOrChanged) {
  EXPECT_EQ(wallet.CurrentAmount(), 10);
  EXPECT_EQ(wallet.CurrentGameAmount(), 0);
  wallet.Save(false);
  // The fallback of -1 can't be mistaken for a stored total, which would be 10 here.
  EXPECT_EQ(Engine::SaveStore::GetInt(key, -1), -1) << "a plain save of a loaded wallet writes nothing";
  wallet.Save(true);
  EXPECT_EQ(Engine::SaveStore::GetInt(key, -1), 10);
  wallet.ResetCurrentGameAmount();
  EXPECT_FALSE(wallet.HasChanged()) << "the current-game amount is never stored";
  wallet.Add(5);
  wallet.Save(false);
  EXPECT_EQ(Engine::SaveStore::GetInt(key, -1), 15);
}

TEST_F(WalletTest, AtItsLimitAnAddStillAnnouncesTheLimitedTotal) {
  // The limit is set after Setup and first bites on the next change. The total is cut from 15 to
  // 10, but the record keeps the 5 that was asked for, and the current-game amount still grows by
  // the full 5.
  wallet.hasMax = true;
  wallet.max = 10;
  Recorder seen(wallet);
  wallet.Add(5);
  EXPECT_EQ(wallet.CurrentAmount(), 10);
  EXPECT_EQ(seen.totals, std::vector<int>{10}) << "15 differs from 10, then is limited back to it";
  ASSERT_EQ(seen.records.size(), 1u);
  ExpectRecord(seen.records[0], 10, 5, ModifyOperation::Add);
  ExpectRecord(seen.gameRecords[0], 5, 5, ModifyOperation::Add);
}

// Traced: 25 loads as 25 without hasMax and as 10 with it; -4 loads as -4 without it and as 0 with
// it. The limit of 10 is the wallet's initial one, as no test line sets it.
TEST_F(WalletTest, StoredTotalsAreLimitedOnLoadOnlyWithHasMax) {
  for (int stored : {25, -4})
    for (bool hasMax : {false, true}) {
      Engine::SaveStore::SetInt(key, stored);
      Wallet loaded;
      loaded.walletID = "Money";
      loaded.hasMax = hasMax;
      loaded.Setup();
      EXPECT_EQ(loaded.CurrentAmount(), hasMax ? (stored > 0 ? 10 : 0) : stored) << stored;
    }
}

TEST_F(WalletTest, AmountsFloorAtZeroAndNeverWrap) {
  wallet.Add(10);  // 20
  Recorder seen(wallet);
  // 20 - 30 would be -10, so the total stops at 0. The record still carries the -30 asked for, and
  // the operation stays Add.
  wallet.Add(-30);
  EXPECT_EQ(wallet.CurrentAmount(), 0);
  ExpectRecord(seen.records.back(), 0, -30, ModifyOperation::Add);
  wallet.Add(INT_MAX);
  // A second INT_MAX on top of the first would overflow an int; both amounts have to stay at the
  // largest value.
  wallet.Add(INT_MAX);
  EXPECT_EQ(wallet.CurrentAmount(), INT_MAX);
  EXPECT_EQ(wallet.CurrentGameAmount(), INT_MAX);
  EXPECT_EQ(wallet.CurrentAmount(), INT_MAX);
}

TEST_F(WalletTest, ANegativeRemovalIsRefusedEvenForced) {
  Recorder seen(wallet);
  // Removing -50 by plain subtraction would add 50. INT_MIN is in the list because it has no
  // positive counterpart in an int, so flipping its sign would overflow.
  for (const auto& [amount, force] : {std::pair{-50, false}, {-50, true}, {-1, false}, {INT_MIN, true}}) {
    SCOPED_TRACE(amount);
    EXPECT_FALSE(wallet.TryRemove(amount, force));
    EXPECT_EQ(wallet.CurrentAmount(), 10) << "not paid to the player";
    EXPECT_EQ(wallet.CurrentGameAmount(), 0);
    EXPECT_TRUE(seen.records.empty() && seen.gameRecords.empty() && seen.totals.empty());
    EXPECT_FALSE(wallet.HasChanged());
  }
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "Wallet \"Money\": can't remove a negative amount (-50)"));
  EXPECT_TRUE(wallet.TryRemove(0, false)) << "nothing may be removed";
}

TEST_F(WalletTest, RemovalNeedsEnoughUnlessForced) {
  Recorder seen(wallet);
  EXPECT_FALSE(wallet.TryRemove(15, false));
  EXPECT_TRUE(seen.records.empty() && seen.totals.empty());
  EXPECT_FALSE(wallet.HasChanged());
  // Forced, the removal of 15 from 10 ends at 0 rather than -5, and the record names the full 15.
  EXPECT_TRUE(wallet.TryRemove(15, true));
  EXPECT_EQ(wallet.CurrentAmount(), 0);
  ExpectRecord(seen.records.back(), 0, 15, ModifyOperation::Remove);
  EXPECT_TRUE(wallet.HasChanged());

  wallet.Add(100);  // total 100, current game 100
  wallet.ResetCurrentGameAmount();
  wallet.Add(5);    // 105 and 5
  // The total goes from 105 to 80, while the current-game amount has only 5 to give and stops at
  // 0.
  wallet.TryRemove(25, false);
  EXPECT_EQ(wallet.CurrentAmount(), 80);
  EXPECT_EQ(wallet.CurrentGameAmount(), 0);
}

TEST_F(WalletTest, ResetReportsResetOnBothEventsAndMarksTheWallet) {
  wallet.Add(7);
  // Saving clears the changed mark, so HasChanged below can only come from the reset. The total
  // goes from 17 back to 10, and both records give a modified amount of 0.
  wallet.Save(false);
  Recorder seen(wallet);
  wallet.ResetWallet();
  EXPECT_EQ(wallet.CurrentAmount(), 10);
  ExpectRecord(seen.records.back(), 10, 0, ModifyOperation::Reset);
  ExpectRecord(seen.gameRecords.back(), 0, 0, ModifyOperation::Reset);
  EXPECT_TRUE(wallet.HasChanged());
}

}  // namespace
}  // namespace Tessel::Modules::WalletSystem
