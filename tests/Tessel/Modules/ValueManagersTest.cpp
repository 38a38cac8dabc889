// The wallet and score modules: registration by identifier, what they save
// and what they reset.
#include <gtest/gtest.h>

#include <vector>

#include "../Support/KitFixture.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace {
using Tessel::Modules::ScoreSystem::ScoreData;
using Tessel::Modules::ScoreSystem::ScoreManager;
using Tessel::Modules::ScoreSystem::ScoreModifyData;
using Tessel::Modules::WalletSystem::Wallet;
using Tessel::Modules::WalletSystem::WalletsManager;

// Runs the wallet and score managers inside the booted kit, with wallets and scores that live in
// the test and are handed over as pointers before Boot(). Booting registers them by identifier;
// after that the tests change amounts, save through the kit's root manager and read the stored
// integers back. A fallback of -1 stands for a key that was not written.
Wallet MakeWallet(const char* id, int start) {
  Wallet wallet;
  wallet.walletID = id;
  wallet.startAmount = start;
  return wallet;
}

class ValueManagersTest : public KitTest::KitFixture {};

TEST_F(ValueManagersTest, TheFirstWalletOfAnIdentifierAnswersAndOnlyListedChangedOnesAreSaved) {
  // The two Money wallets start at different amounts, 10 and 20, so it can be told that both were
  // set up although just the first is found.
  Wallet first = MakeWallet("Money", 10), second = MakeWallet("Money", 20), gems = MakeWallet("Diamond", 3);
  Wallet unlisted = MakeWallet("Stars", 1);
  auto& wallets = AddModule<WalletsManager>("WalletsManager");
  wallets.wallets = {&first, &second, &gems};
  wallets.money = &unlisted;
  EXPECT_EQ(WalletsManager::Instance(), nullptr) << "no instance before the kit boots";
  Boot(false, false);
  ASSERT_EQ(WalletsManager::Instance(), &wallets);
  Wallet* found = nullptr;
  ASSERT_TRUE(wallets.TryGetWallet("Money", found));
  EXPECT_EQ(found, &first);
  EXPECT_EQ(second.CurrentAmount(), 20) << "a later duplicate is still set up";
  ASSERT_TRUE(wallets.TryGetWallet("Stars", found)) << "money is registered even when not listed";
  EXPECT_FALSE(wallets.TryGetWallet("Gold", found));
  // A failed lookup also clears the pointer, which still held the Stars wallet from the call
  // before.
  EXPECT_EQ(found, nullptr);

  gems.Add(4);
  unlisted.Add(4);
  Manager().Save();
  // 3 at the start plus 4 added gives 7.
  EXPECT_EQ(Engine::SaveStore::GetInt("CurrentWalletValueDiamond", -1), 7);
  EXPECT_EQ(Engine::SaveStore::GetInt("CurrentWalletValueMoney", -1), -1) << "unchanged wallets write nothing";
  EXPECT_EQ(Engine::SaveStore::GetInt("CurrentWalletValueStars", -1), -1) << "the manager saves the listed wallets";

  // Only the current-game amount goes back to 0; the total of 7 stays until ResetAllWallets()
  // returns it to the start amount of 3.
  wallets.ResetCurrentGameAmount();
  EXPECT_EQ(gems.CurrentGameAmount(), 0);
  EXPECT_EQ(gems.CurrentAmount(), 7);
  wallets.ResetAllWallets();
  EXPECT_EQ(gems.CurrentAmount(), 3);
}

TEST_F(ValueManagersTest, ResettingAllScoresResetsAListedMainScoreTwiceAndKeepsBests) {
  ScoreData main, other;
  main.scoreID = "Main";
  other.scoreID = "Other";
  auto& scores = AddModule<ScoreManager>("ScoreManager");
  scores.mainScore = &main;
  scores.scores = {&main, &other};
  Boot(false, false);
  ScoreData* found = nullptr;
  ASSERT_TRUE(scores.TryGetScoreData("Other", found));
  EXPECT_EQ(found, &other);
  EXPECT_FALSE(scores.TryGetScoreData("None", found));
  main.Add(30);
  std::vector<ScoreModifyData> resets;
  // Listening starts after the 30 points were added, so the list holds nothing but resets.
  main.OnScoreModified.Add([&](ScoreModifyData d) { resets.push_back(d); });
  scores.ResetAllScores();
  // The main score is reset once as mainScore and once more as a member of the list, and each
  // reset is announced, even the second one at 0.
  EXPECT_EQ(resets.size(), 2u);
  EXPECT_EQ(main.CurrentScore(), 0);
  EXPECT_EQ(main.BestScore(), 30);
  Manager().Save();
  EXPECT_EQ(Engine::SaveStore::GetInt("BestScoreKeyMain", -1), 30);
  EXPECT_EQ(Engine::SaveStore::GetInt("BestScoreKeyOther", -1), 0) << "a reset marks the score for saving too";
  // The stored value is changed behind the score's back: if the next save still wrote this score,
  // the 5 would turn back into 0.
  Engine::SaveStore::SetInt("BestScoreKeyOther", 5);
  Manager().Save();
  EXPECT_EQ(Engine::SaveStore::GetInt("BestScoreKeyOther", -1), 5) << "saved: nothing left to write";
}

}  // namespace
