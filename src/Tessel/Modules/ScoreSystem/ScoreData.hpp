#pragma once
// A score: the current value lives for the application's run and is set back
// with each new scene; the best value persists under "BestScoreKey" + scoreID
// and is taken the moment the current score passes it, during play.
// Sums never wrap: they stop at the ends of int.
#include <string>

#include "Engine/Core/Event.hpp"
#include "Engine/Data/Asset.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreModifyData.hpp"

namespace Tessel::Modules::ScoreSystem {

class ScoreData : public Engine::Asset {
 public:
  static constexpr const char* kKeyPrefix = "BestScoreKey";

  std::string scoreID = "ScoreID";
  std::string scoreName = "Score Name";
  std::string scoreSprite;  // image under assets/, empty for none
  int startAmount = 0;
  bool allowBelow0 = false;

  Engine::Event<int> OnScoreChanged;
  Engine::Event<ScoreModifyData> OnScoreModified;
  Engine::Event<int> OnBestScoreChanged;

  const std::string& ScoreID() const { return scoreID; }
  const std::string& ScoreName() const { return scoreName; }
  const std::string& ScoreSprite() const { return scoreSprite; }
  int CurrentScore() const { return _currentScore; }
  int BestScore() const { return _bestScore; }
  // The last add, remove or set raised the best score.
  bool HasBestScore() const { return _hasBestScore; }
  bool HasChanged() const { return _hasChanged; }

  void Setup();
  void Save(bool force);
  void Add(int amount);
  void Remove(int amount);
  void SetScore(int newScore);
  void ResetScore();
  void ResetBestScore();
  void ResetCompletely();

  void Describe(Engine::Fields& fields) override;
  void OnLoaded() override;

 private:
  std::string StoreKey() const { return kKeyPrefix + scoreID; }
  int Floored(int value) const { return allowBelow0 || value >= 0 ? value : 0; }
  void SetCurrentScore(int value);
  void SetBestScore(int value);
  // Sets the current score, reports the change, takes a new best and marks the score for saving.
  void Change(int newScore, int amount, Shared::ModifyOperation operation);
  void TakeBestScore();

  bool _hasChanged = false;
  int _currentScore = 0;
  int _bestScore = 0;
  bool _hasBestScore = false;
};

}  // namespace Tessel::Modules::ScoreSystem
