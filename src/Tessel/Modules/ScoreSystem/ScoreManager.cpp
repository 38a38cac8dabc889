#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::ScoreSystem::ScoreManager, "Tessel.Modules.ScoreSystem.ScoreManager", 0)

namespace Tessel::Modules::ScoreSystem {

void ScoreManager::Describe(Engine::Fields& fields) {
  fields.Field("mainScore", mainScore);
  fields.Field("scores", scores);
}

void ScoreManager::OnDestroy() {
  if (s_instance == this) s_instance = nullptr;
}

void ScoreManager::Setup(Core::TesselManager&) {
  s_instance = this;
  _scoreDic.clear();
  for (const Engine::AssetRef<ScoreData>& score : scores) {
    if (!score) continue;
    _scoreDic.emplace(score->ScoreID(), score.Get());
    score->Setup();
  }
}

void ScoreManager::Save() {
  if (mainScore) mainScore->Save(false);
  for (const Engine::AssetRef<ScoreData>& score : scores)
    if (score) score->Save(false);
}

bool ScoreManager::TryGetScoreData(const std::string& scoreID, ScoreData*& scoreData) const {
  const auto found = _scoreDic.find(scoreID);
  scoreData = found == _scoreDic.end() ? nullptr : found->second;
  return scoreData != nullptr;
}

void ScoreManager::ResetAllScores() {
  if (mainScore) mainScore->ResetScore();
  for (const Engine::AssetRef<ScoreData>& score : scores)
    if (score) score->ResetScore();
}

}  // namespace Tessel::Modules::ScoreSystem
