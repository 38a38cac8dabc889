/*
 * Builds the level-select screen by copying one hidden tile per level record. OnStart decides
 * between the endless object and the list; BuildSlots then fills each copy, adds it to the pages
 * and gives it a callback that opens its level through the LevelsManager. The copies are
 * remembered in `_slots` so that a rebuild can destroy them first.
 */
#include "Tessel/Modules/LevelsSystem/UI/LevelsMenu.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Data/Instantiate.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::LevelsSystem::LevelsMenu, "Tessel.Modules.LevelsSystem.LevelsMenu", 0)

namespace Tessel::Modules::LevelsSystem {

void LevelsMenu::Describe(Engine::Fields& fields) {
  fields.Field("levelSlotTemplate", levelSlotTemplate);
  fields.Field("pagesLayoutGroup", pagesLayoutGroup);
  fields.Field("endlessLevelsObject", endlessLevelsObject);
}

void LevelsMenu::OnCreate() {
  if (LevelSlot* slot = levelSlotTemplate.Get()) slot->GameObject().SetActive(false);
}

void LevelsMenu::OnStart() {
  LevelsManager* levels = LevelsManager::Instance();
  if (!levels) {
    Engine::Debug::LogWarning("LevelsMenu: there is no LevelsManager to list the levels of", &GameObject());
    return;
  }
  if (Engine::GameObject* endless = endlessLevelsObject.Get()) endless->SetActive(levels->Endless());
  if (levels->Endless()) return;
  BuildSlots();
}

void LevelsMenu::ClearSlots() {
  // A slot that is already gone is skipped; the list is emptied either way, so no old entries
  // remain.
  for (const Engine::Ref<LevelSlot>& slot : _slots)
    if (slot) Engine::GameObject::Destroy(&slot->GameObject());
  _slots.clear();
}

void LevelsMenu::BuildSlots() {
  ClearSlots();
  LevelSlot* slotTemplate = levelSlotTemplate.Get();
  UI::PagesLayout::PagesLayoutGroup* pages = pagesLayoutGroup.Get();
  // Relies on a LevelsManager being present, which OnStart checks before it calls this.
  LevelsManager& levels = *LevelsManager::Instance();
  const std::vector<LevelData>* records = levels.GetAllLevels();
  if (!slotTemplate || !pages || !records) return;
  const int continuing = levels.CurrentContinuesLevelIndex();
  const LevelData& current = levels.GetCurrentLevel();
  for (std::size_t i = 0; i < records->size(); ++i) {
    const LevelData& record = (*records)[i];
    Engine::GameObject* copy = Engine::Instantiate(slotTemplate->GameObject(), slotTemplate->GameObject().Parent());
    LevelSlot* slot = copy->GetComponent<LevelSlot>();
    pages->AddItem(*copy);
    // The continuing level itself is open: at 3, positions 0 to 2 are reached, which are levels 1
    // to 3. Once it passes the level count, every slot is open.
    const bool reached = static_cast<int>(i) <= continuing - 1;
    // The lambda holds its own copy of the record, and the manager is looked up at the tap, so
    // neither depends on this loop's references.
    slot->Setup(record, reached, [record] {
      Engine::Debug::Log("Clicked On Slot " + record.LevelName());
      if (LevelsManager* manager = LevelsManager::Instance()) manager->OpenCustomLevel(record);
    });
    if (static_cast<int>(i) + 1 == current.LevelIndex()) pages->SetPageTo(*copy, false);
    // Comparing addresses works because GetCurrentLevel returns an element of the same list; a
    // copy of the record would never match.
    slot->SetAsCurrentSelected(&record == &current);
    // Switched on last, once the tile is filled.
    copy->SetActive(true);
    _slots.emplace_back(slot);
  }
}

}  // namespace Tessel::Modules::LevelsSystem
