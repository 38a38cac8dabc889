#pragma once
// The level-select screen: one slot per level, in level order on swiped
// pages, built once on the menu's first frame from the levels system. Levels
// up to the continuing level can be tapped (all of them once the levels have
// repeated); a tap opens that level. The pages turn to the current level,
// whose slot is marked. In endless mode there are no slots and a designer's
// replacement object shows instead.
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Modules/LevelsSystem/UI/LevelSlot.hpp"
#include "Tessel/UI/PagesLayout/PagesLayoutGroup.hpp"

namespace Tessel::Modules::LevelsSystem {

class LevelsMenu : public Engine::Component {
 public:
  Engine::Ref<LevelSlot> levelSlotTemplate;  // hidden when the menu is created
  Engine::Ref<UI::PagesLayout::PagesLayoutGroup> pagesLayoutGroup;
  Engine::Ref<Engine::GameObject> endlessLevelsObject;

  const std::vector<Engine::Ref<LevelSlot>>& Slots() const { return _slots; }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void BuildSlots();
  void ClearSlots();

  std::vector<Engine::Ref<LevelSlot>> _slots;
};

}  // namespace Tessel::Modules::LevelsSystem
