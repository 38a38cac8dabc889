/*
 * Keeps a score's current and best value in step and tells listeners about both. Add, Remove and
 * SetScore all pass through Change, which floors the value, reports it, then lets it raise the
 * best; the resets go around that path. Only the best value reaches the store, and only when Save
 * runs.
 */
#include "Tessel/Modules/ScoreSystem/ScoreData.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Modules/Shared/AnnouncedValue.hpp"
#include "Tessel/Modules/Shared/SaturatingSum.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::ScoreSystem::ScoreData, "Tessel.Modules.ScoreSystem.ScoreData")

namespace Tessel::Modules::ScoreSystem {
using Shared::ModifyOperation;

void ScoreData::Describe(Engine::Fields& fields) {
  fields.Field("scoreID", scoreID, Engine::Names::UniqueId("score"));
  fields.Field("scoreName", scoreName);
  fields.Field("scoreSprite", scoreSprite, Engine::AssetFile::Image);
  fields.Field("startAmount", startAmount, Engine::Range::AtLeast(0));
  fields.Field("allowBelow0", allowBelow0);
}

void ScoreData::OnLoaded() {
  if (scoreID.empty()) Engine::Debug::LogError("/scoreID: a score needs an identifier");
}

void ScoreData::SetCurrentScore(int value) { Shared::SetAnnounced(_currentScore, value, OnScoreChanged); }

void ScoreData::SetBestScore(int value) { Shared::SetAnnounced(_bestScore, value, OnBestScoreChanged); }

void ScoreData::TakeBestScore() {
  // Strictly greater: equalling the best is no new best and clears the flag of an earlier one.
  _hasBestScore = _currentScore > _bestScore;
  if (_hasBestScore) SetBestScore(_currentScore);
}

void ScoreData::Setup() {
  // With nothing stored yet, the best starts level with the current score, so the first gain above
  // startAmount is already a new best.
  SetBestScore(Engine::SaveStore::GetInt(StoreKey(), startAmount));
  SetCurrentScore(startAmount);
  _hasChanged = false;
}

void ScoreData::Save(bool force) {
  if (!force && !_hasChanged) return;
  Engine::SaveStore::SetInt(StoreKey(), _bestScore);
  _hasChanged = false;
}

void ScoreData::Change(int newScore, int amount, ModifyOperation operation) {
  SetCurrentScore(Floored(newScore));
  // Sent before TakeBestScore, so the record carries the best to beat. It goes out even when the
  // value stayed the same, unlike OnScoreChanged. With allowBelow0 off, removing 30 from 20 gives
  // -10, stored as 0, while the record still says 30.
  OnScoreModified.Invoke({_currentScore, _bestScore, amount, operation});
  TakeBestScore();
  _hasChanged = true;
}

void ScoreData::Add(int amount) { Change(Shared::SaturatingSum(_currentScore, amount), amount, ModifyOperation::Add); }

void ScoreData::Remove(int amount) {
  // Widened before the minus sign, because negating the lowest int would overflow int.
  Change(Shared::SaturatingSum(_currentScore, -static_cast<long long>(amount)), amount, ModifyOperation::Remove);
}

void ScoreData::SetScore(int newScore) { Change(newScore, 0, ModifyOperation::Reset); }

void ScoreData::ResetScore() {
  SetCurrentScore(startAmount);
  OnScoreModified.Invoke({_currentScore, _bestScore, 0, ModifyOperation::Reset});
  _hasChanged = true;
}

void ScoreData::ResetBestScore() {
  _hasBestScore = false;
  SetBestScore(startAmount);
  _hasChanged = true;
}

void ScoreData::ResetCompletely() {
  // The best goes first so that the record ResetScore sends already holds the reset best.
  ResetBestScore();
  ResetScore();
}

}  // namespace Tessel::Modules::ScoreSystem
