#pragma once
// The rewards of one play of a level, by the rules of a RewardRules asset:
// points to the main score for every brick that dies and for the picture as it
// is erased, while the game is on; the stars of a win (the game manager asks
// for them as its winRating); and the coins of those stars, added to the
// rules' wallet as the win goes out. One per game scene.
//
// Play counts from the start of the game until the frame it ends, so a brick
// whose death ends the level still scores, however the listeners of that
// death are ordered, and so does the picture erased in that frame.
#include <string>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/IGameStateListener.hpp"
#include "Tessel/Core/IWinRating.hpp"

namespace Quenlock::BricksSystem {
class BrickBase;
}

namespace Quenlock::Core {

class RewardRules;

class RewardTracker : public Engine::Component, public Tessel::Core::IGameStateListener, public Tessel::Core::IWinRating {
 public:
  Engine::AssetRef<RewardRules> rules;

  // The tracker of the running game scene; null when there is none.
  static RewardTracker* Instance() { return _instance.Get(); }

  // Scaled seconds of play so far (paused time does not count).
  float PlaySeconds() const { return _playSeconds; }
  // The stars of the win, 0 before one.
  int Stars() const { return _stars; }
  // The coins the win added, 0 before one.
  int CoinsEarned() const { return _coinsEarned; }
  // The gems the win added (a three-star win earns some), 0 before one.
  int GemsEarned() const { return _gemsEarned; }
  // The number of the level played (from 1), known from the start of the game.
  int Level() const { return _level; }
  const RewardRules* Rules() const { return rules.Get(); }

  int StarsForWin() override;
  void OnGameStateChanged(Tessel::Core::GameState newState, Tessel::Core::GameState oldState) override;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnAnyBrickDie(BricksSystem::BrickBase& brick);
  void OnPictureDestroyed(float share);
  void ScorePicture();
  void AddPoints(int points);
  void PayCoins();
  static void Pay(const std::string& walletID, int amount);

  inline static Engine::Ref<RewardTracker> _instance;
  bool _counting = false;
  int _level = 1;
  float _playSeconds = 0.0f;
  int _picturePointsGiven = 0;
  int _stars = 0;
  int _coinsEarned = 0;
  int _gemsEarned = 0;
};

}  // namespace Quenlock::Core
