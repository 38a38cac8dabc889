/*
 * Replaces the win menu's lines when the last level has just been won in order. It keeps no
 * progress of its own: on enable it compares the reward tracker's level with the levels manager's
 * counter, then adds up the stars from the level records. The counter must therefore have moved on
 * before the menu is enabled.
 */
#include "Quenlock/UI/AllLevelsDone.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/Label.hpp"
#include "Quenlock/Core/RewardRules.hpp"
#include "Quenlock/Core/RewardTracker.hpp"
#include "Tessel/Modules/LevelsSystem/LevelData.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::UI::AllLevelsDone, "Quenlock.UI.AllLevelsDone", 0)

namespace Quenlock::UI {

using Tessel::Modules::LevelsSystem::LevelsManager;

void AllLevelsDone::Describe(Engine::Fields& fields) {
  fields.Field("titleText", titleText);
  fields.Field("noteText", noteText);
  fields.Field("nextText", nextText);
  fields.Field("title", title);
  fields.Field("next", next);
}

// With 30 levels this needs the tracker at 30 and the counter already back at 1. A missing tracker
// or levels manager gives false.
bool AllLevelsDone::IsEveryLevelDone() {
  const Core::RewardTracker* tracker = Core::RewardTracker::Instance();
  const LevelsManager* levels = LevelsManager::Instance();
  // A level picked out of order moves no counter: only the last one won in
  // order sends the counter back to the first.
  return tracker && levels && tracker->Level() == levels->levelsCount && levels->CurrentLevelIndex() == 1;
}

std::string AllLevelsDone::StarsLine() {
  const LevelsManager* levels = LevelsManager::Instance();
  const std::vector<Tessel::Modules::LevelsSystem::LevelData>* records = levels ? levels->GetAllLevels() : nullptr;
  if (!records) return {};
  int stars = 0;
  for (const auto& record : *records) stars += record.LevelStars();
  const int count = static_cast<int>(records->size());
  // The maximum follows the number of records: 30 records at 3 stars each would give "of 90".
  return std::to_string(stars) + " of " + std::to_string(count * Core::RewardRules::MaxStars) + " stars in all " +
         std::to_string(count) + " levels";
}

void AllLevelsDone::OnEnable() {
  if (!IsEveryLevelDone()) return;
  if (titleText) titleText->SetText(title);
  // Without a levels manager StarsLine is empty, and the note is blanked rather than left with its
  // earlier text.
  if (noteText) noteText->SetText(StarsLine());
  if (nextText) nextText->SetText(next);
}

}  // namespace Quenlock::UI
