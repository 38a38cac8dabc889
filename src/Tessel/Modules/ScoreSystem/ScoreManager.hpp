#pragma once
// The kit module that registers the scores by identifier, names the main
// score, loads every listed score's best value at the kit's set-up, writes the
// changed ones when the root manager saves and sets current scores back.
// The first score listed with an identifier answers lookups.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Tessel/Core/ISave.hpp"
#include "Tessel/Core/IScores.hpp"
#include "Tessel/Core/ISetup.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreData.hpp"

namespace Tessel::Modules::ScoreSystem {

class ScoreManager : public Engine::Component, public Core::ISetup, public Core::ISave, public Core::IScores {
 public:
  static ScoreManager* Instance();

  Engine::AssetRef<ScoreData> mainScore;  // loaded only through `scores`, where the designer lists it too
  std::vector<Engine::AssetRef<ScoreData>> scores;

  ScoreData* MainScore() const { return mainScore.Get(); }

  void Setup(Core::TesselManager& tesselManager) override;
  void Save() override;
  const std::vector<Engine::AssetRef<ScoreData>>& GetAllScores() const { return scores; }
  bool TryGetScoreData(const std::string& scoreID, ScoreData*& scoreData) const;
  void ResetAllScores() override;

  void Describe(Engine::Fields& fields) override;

 private:
  std::unordered_map<std::string, ScoreData*> _scoreDic;
};

}  // namespace Tessel::Modules::ScoreSystem
