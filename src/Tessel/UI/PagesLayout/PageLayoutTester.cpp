/*
 * Fills a layout group with copies of one slot template when created, and does nothing if either
 * reference is empty.
 */
#include "Tessel/UI/PagesLayout/PageLayoutTester.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Data/Instantiate.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/UI/PagesLayout/PagesLayoutGroup.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::PagesLayout::PageLayoutTester, "Tessel.UI.PagesLayout.PageLayoutTester", 0)

namespace Tessel::UI::PagesLayout {

void PageLayoutTester::Describe(Engine::Fields& fields) {
  fields.Field("slotTemplate", slotTemplate);
  fields.Field("count", count, Engine::Range::AtLeast(0));
  fields.Field("pagesLayoutGroup", pagesLayoutGroup);
}

void PageLayoutTester::OnCreate() {
  Engine::GameObject* slot = slotTemplate.Get();
  PagesLayoutGroup* group = pagesLayoutGroup.Get();
  if (!slot || !group) return;
  // The template itself is hidden and stays out of the group, so a count of 3 adds exactly three
  // items; each copy is then switched on explicitly.
  slot->SetActive(false);
  for (int i = 0; i < count; ++i) {
    Engine::GameObject* copy = Engine::Instantiate(*slot, slot->Parent());
    copy->SetActive(true);
    group->AddItem(*copy);
  }
}

}  // namespace Tessel::UI::PagesLayout
