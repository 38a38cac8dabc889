/*
 * Sets up the listed scores and indexes them by identifier, then fans saving and resetting out to
 * them. Setup must run before lookups can find anything, and it also publishes this object as both
 * the ScoreManager and the IScores instance.
 */
#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::ScoreSystem::ScoreManager, "Tessel.Modules.ScoreSystem.ScoreManager", 0)

namespace Tessel::Modules::ScoreSystem {

ScoreManager* ScoreManager::Instance() { return Core::InstanceSlot<ScoreManager>::Get(); }

void ScoreManager::Describe(Engine::Fields& fields) {
  fields.Field("mainScore", mainScore);
  fields.Field("scores", scores, Engine::ListRule{.distinct = true, .noNull = true});
}


void ScoreManager::Setup(Core::TesselManager&) {
  Core::InstanceSlot<ScoreManager>::Set(this);
  Core::InstanceSlot<Core::IScores>::Set(this);
  // Emptied first so that a repeated Setup leaves no pointers to scores that are no longer listed.
  _scoreDic.clear();
  for (const Engine::AssetRef<ScoreData>& score : scores) {
    if (!score) continue;
    // The map holds plain pointers; the references in scores are what it relies on. emplace leaves
    // an existing key alone.
    _scoreDic.emplace(score->ScoreID(), score.Get());
    score->Setup();
  }
}

void ScoreManager::Save() {
  // A main score that is also listed is written once: this call clears its changed flag, so the
  // loop's call returns early.
  if (mainScore) mainScore->Save(false);
  for (const Engine::AssetRef<ScoreData>& score : scores)
    if (score) score->Save(false);
}

bool ScoreManager::TryGetScoreData(const std::string& scoreID, ScoreData*& scoreData) const {
  const auto found = _scoreDic.find(scoreID);
  // A miss overwrites the caller's pointer with null, so no earlier result lingers.
  scoreData = found == _scoreDic.end() ? nullptr : found->second;
  return scoreData != nullptr;
}

void ScoreManager::ResetAllScores() {
  if (mainScore) mainScore->ResetScore();
  for (const Engine::AssetRef<ScoreData>& score : scores)
    if (score) score->ResetScore();
}

}  // namespace Tessel::Modules::ScoreSystem
