/*
 * Turns play into points, stars and currency. Brick deaths and picture progress reach AddPoints
 * only while _counting is set, and OnUpdate adds up the play time that the stars depend on. The
 * change to InGame opens counting and fixes the level number; the change to Win rates the play
 * once and pays the wallets. Without rules no points or currency are given.
 */
#include "Quenlock/Core/RewardTracker.hpp"

#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BricksSystem/BrickBase.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/Core/RewardRules.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreData.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"
#include "Tessel/Modules/WalletSystem/Wallet.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Core::RewardTracker, "Quenlock.Core.RewardTracker", 0)

namespace Quenlock::Core {

using Tessel::Core::GameState;

void RewardTracker::Describe(Engine::Fields& fields) { fields.Field("rules", rules); }

void RewardTracker::OnCreate() { Tessel::Core::InstanceSlot<RewardTracker>::Set(this); }

void RewardTracker::OnEnable() {
  Tessel::Core::GameStateEvent::AddListener(this);
  BricksSystem::BrickBase::OnAnyBrickDie().Add(this, &RewardTracker::OnAnyBrickDie);
}

void RewardTracker::OnDisable() {
  Tessel::Core::GameStateEvent::RemoveListener(this);
  BricksSystem::BrickBase::OnAnyBrickDie().Remove(this, &RewardTracker::OnAnyBrickDie);
  if (auto* pictures = DestructibleSystem::DestructibleManager::Instance())
    pictures->OnProgressionRatioChanged.Remove(this, &RewardTracker::OnPictureDestroyed);
}

// The picture's manager exists once the scene has been made.
void RewardTracker::OnStart() {
  if (auto* pictures = DestructibleSystem::DestructibleManager::Instance())
    pictures->OnProgressionRatioChanged.Add(this, &RewardTracker::OnPictureDestroyed);
}

void RewardTracker::OnUpdate() {
  // Not every erased pixel comes with a hit report (a stamp of a ball passing
  // through a hole): the picture is read each frame, the last one included.
  if (_counting) ScorePicture();
  const auto* game = Tessel::Core::GameManager::Instance();
  // Refreshed only after the picture was scored, so the frame in which the game ends is still
  // scored under the old value. A win or loss does not clear the flag itself; it stays set until
  // this line runs.
  _counting = game && game->CurrentState() == GameState::InGame;
  if (_counting) _playSeconds += Engine::Time::DeltaTime();
}

void RewardTracker::ScorePicture() {
  const auto* pictures = DestructibleSystem::DestructibleManager::Instance();
  const auto* picture = pictures ? pictures->MainDestructibleObject() : nullptr;
  const Engine::DestructibleSprite* sprite = picture ? picture->DestructibleSprite() : nullptr;
  // AlphaRatio is what remains, so 0.75 left is reported as 0.25 destroyed. This takes the same
  // path as the manager's reports, where the points already given keep a share from counting
  // twice.
  if (sprite) OnPictureDestroyed(1.0f - sprite->AlphaRatio());
}

void RewardTracker::OnGameStateChanged(GameState newState, GameState) {
  if (newState == GameState::InGame) {
    _counting = true;
    // Read now: a win moves the levels system on to the next level.
    if (auto* levels = Tessel::Modules::LevelsSystem::LevelsManager::Instance())
      _level = levels->GetCurrentLevel().LevelIndex();
  }
  if (newState == GameState::Win) PayCoins();
}

void RewardTracker::OnAnyBrickDie(BricksSystem::BrickBase& brick) {
  if (!_counting || !rules) return;
  // A brick of another kind has no health to read and scores as a one-hit brick; by the default
  // rules that is 10 points, against 25 for a maxHealth of 2.
  const auto* health = dynamic_cast<const BricksSystem::DestructibleBrick*>(&brick);
  AddPoints(rules->BrickPoints(health ? health->maxHealth : 1));
}

// The share only grows; each new point of it is given once.
void RewardTracker::OnPictureDestroyed(float share) {
  if (!_counting || !rules) return;
  const int earned = rules->PicturePoints(share);
  if (earned <= _picturePointsGiven) return;
  // Only the difference is added: with 500 picture points, a share of 0.25 gives 125, and a later
  // 0.5 gives another 125, not 250.
  AddPoints(earned - _picturePointsGiven);
  _picturePointsGiven = earned;
}

void RewardTracker::AddPoints(int points) {
  auto* scores = Tessel::Modules::ScoreSystem::ScoreManager::Instance();
  if (auto* score = scores ? scores->MainScore() : nullptr) score->Add(points);
}

// Zero marks a win not yet rated, which works because StarsFor returns at least 1. The first call
// fixes the rating, so the game manager and PayCoins get the same stars whichever asks first, even
// if _playSeconds has grown in between.
int RewardTracker::StarsForWin() {
  if (_stars == 0) _stars = rules ? rules->StarsFor(_playSeconds, _level) : 1;
  return _stars;
}

void RewardTracker::PayCoins() {
  StarsForWin();  // a game manager without this rating still pays by the stars
  if (!rules) return;
  // By the default rules three stars pay 35 coins and 2 gems, while one or two stars pay no gems
  // and leave the gem wallet untouched.
  _coinsEarned = rules->CoinsFor(_stars);
  _gemsEarned = rules->GemsFor(_stars);
  Pay(rules->walletID, _coinsEarned);
  if (_gemsEarned > 0) Pay(rules->gemWalletID, _gemsEarned);
}

void RewardTracker::Pay(const std::string& walletID, int amount) {
  auto* wallets = Tessel::Modules::WalletSystem::WalletsManager::Instance();
  Tessel::Modules::WalletSystem::Wallet* wallet = nullptr;
  // An ID that matches no wallet pays nothing and reports nothing.
  if (wallets && wallets->TryGetWallet(walletID, wallet)) wallet->Add(amount);
}

}  // namespace Quenlock::Core
