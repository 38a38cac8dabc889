// A win reaches the save file at once, in one transaction with everything its
// listeners change: a game killed at any later frame keeps all of it.
#include <gtest/gtest.h>

#include <string>

#include "../Support/KitFixture.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Engine/Store/SaveDatabase.hpp"
#include "Engine/Store/StoreSystem.hpp"
#include "TempFolder.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace {

using namespace Tessel::Core;
using Tessel::Modules::LevelsSystem::LevelsManager;
using Tessel::Modules::WalletSystem::Wallet;
using Tessel::Modules::WalletSystem::WalletsManager;

// The save folder must outlive the runtime the fixture makes on it.
struct SaveFolder {
  Engine::Testing::TempFolder folder;
};

// Pays coins on a win, as the game's rewards do, and looks at the file
// through another connection while the win is being recorded.
class PayOnWin : public IGameStateListener {
 public:
  PayOnWin(Wallet& wallet, Engine::SaveDatabase& file) : _wallet(wallet), _file(file) {}
  void OnGameStateChanged(GameState newState, GameState) override {
    if (newState != GameState::Win) return;
    _wallet.Add(25);
    starsSeenDuringTheWin = _file.GetPreference("StarsLevel 1", 0);
  }
  int starsSeenDuringTheWin = -1;

 private:
  Wallet& _wallet;
  Engine::SaveDatabase& _file;
};

class WinSave : protected SaveFolder, public KitTest::KitFixture {
 protected:
  WinSave() : KitFixture("kit", folder.Path().string()) {
    money.walletID = "Money";
    money.startAmount = 10;
    AddStandardModules();
    AddModule<WalletsManager>("WalletsManager").wallets = {&money};
    Boot();
  }
  std::string File() const { return Engine::StoreSystem::CurrentDatabase()->Path(); }

  Wallet money;
};

TEST_F(WinSave, TheLevelReachedItsStarsAndThePaymentAreWrittenTogetherAtTheWin) {
  ASSERT_EQ(File(), folder.File(Engine::SaveDatabase::kFileName));
  Engine::SaveDatabase other(File());  // what a later run would find, were this one killed now
  PayOnWin payer(money, other);
  GameStateEvent::AddListener(&payer);
  ASSERT_TRUE(Engine::SceneManager::Get().LoadScene("Play"));
  GameManager& game = *GameManager::Instance();
  game.StartGame();
  game.WinGame();
  GameStateEvent::RemoveListener(&payer);

  EXPECT_EQ(payer.starsSeenDuringTheWin, 0) << "the stars were committed before the rest of the win";
  EXPECT_EQ(other.GetInt(LevelsManager::CurrentLevelKey, 1), 2);
  EXPECT_EQ(other.GetInt(LevelsManager::CurrentContinuesLevelKey, 1), 2);
  EXPECT_EQ(other.GetPreference("StarsLevel 1", 0), 1);
  EXPECT_EQ(other.GetInt("CurrentWalletValueMoney", 0), 35);
}

// A refused win writes nothing and saves nothing.
TEST_F(WinSave, ARefusedWinSavesNothing) {
  Engine::SaveDatabase other(File());
  ASSERT_TRUE(Engine::SceneManager::Get().LoadScene("Play"));
  GameManager::Instance()->WinGame();  // not started
  EXPECT_EQ(other.GetInt(LevelsManager::CurrentLevelKey, -1), -1);
  EXPECT_EQ(other.GetPreference("StarsLevel 1", -1), -1);
}

}  // namespace
