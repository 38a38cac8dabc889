/*
 * Keeps a label in step with one score by listening to its events while the component is enabled.
 * OnEnable subscribes to the event that fits scoreType and shows the present value at once, since
 * changes made while disabled were not heard. Later events update the text and may punch the icon.
 * OnStart sets the picture once.
 */
#include "Tessel/Modules/ScoreSystem/ScoreDisplay.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::ScoreSystem::ScoreDisplay, "Tessel.Modules.ScoreSystem.ScoreDisplay", 0)

namespace Tessel::Modules::ScoreSystem {

std::string_view ToString(ScoreType type) { return Engine::EnumNames<ScoreType>::names[static_cast<int>(type)]; }

void ScoreDisplay::Describe(Engine::Fields& fields) {
  BaseDisplay::Describe(fields);
  fields.Field("scoreData", scoreData);
  fields.Field("scoreImage", scoreImage);
  fields.Field("scoreType", scoreType);
  fields.Field("animateWhenUpdated", animateWhenUpdated);
  fields.Field("iconToAnimate", iconToAnimate);
}

std::string ScoreDisplay::GetDisplayName() const {
  // A score named Coins shown as its best gives "ScoreDisplay => Coins - BestScore"; without a
  // score the name part is empty.
  return "ScoreDisplay => " + (scoreData ? scoreData->ScoreName() : std::string()) + " - " +
         std::string(ToString(scoreType));
}

void ScoreDisplay::OnStart() {
  if (scoreImage && scoreData) ShowPicture(*scoreImage, scoreData->ScoreSprite());
}

void ScoreDisplay::OnEnable() {
  if (!scoreData) return;
  if (scoreType == ScoreType::CurrentScore) {
    scoreData->OnScoreModified.Add(this, &ScoreDisplay::OnScoreModified);
    UpdateValue(scoreData->CurrentScore());
  } else {
    scoreData->OnBestScoreChanged.Add(this, &ScoreDisplay::OnBestScoreChanged);
    UpdateValue(scoreData->BestScore());
  }
}

void ScoreDisplay::OnDisable() {
  if (!scoreData) return;
  // Picks the event by scoreType just as OnEnable does, so scoreType and scoreData must stay the
  // same while the display is enabled, or the old subscription remains.
  if (scoreType == ScoreType::CurrentScore) scoreData->OnScoreModified.Remove(this, &ScoreDisplay::OnScoreModified);
  else scoreData->OnBestScoreChanged.Remove(this, &ScoreDisplay::OnBestScoreChanged);
}

void ScoreDisplay::OnScoreModified(ScoreModifyData data) {
  UpdateValue(data.CurrentScore);
  // SetScore also reports Reset, so it changes the text without a punch.
  if (data.Operation != Shared::ModifyOperation::Reset) Punch();
}

void ScoreDisplay::OnBestScoreChanged(int bestScore) {
  UpdateValue(bestScore);
  Punch();
}

void ScoreDisplay::Punch() {
  if (animateWhenUpdated && iconToAnimate) _punch.Play(iconToAnimate->Transform());
}

}  // namespace Tessel::Modules::ScoreSystem
