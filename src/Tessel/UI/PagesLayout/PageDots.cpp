/*
 * Each update compares the group's page count with the dots made so far, copies the template for
 * any shortfall, then shows or hides and recolours the dots. The group is polled, so it needs no
 * knowledge of the dots. Dots are only ever added, and their order in the list is the page order.
 */
#include "Tessel/UI/PagesLayout/PageDots.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Data/Instantiate.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/UI/PagesLayout/PagesLayoutGroup.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::PagesLayout::PageDots, "Tessel.UI.PagesLayout.PageDots", 0)

namespace Tessel::UI::PagesLayout {

void PageDots::Describe(Engine::Fields& fields) {
  fields.Field("pagesLayoutGroup", pagesLayoutGroup);
  fields.Field("dotTemplate", dotTemplate);
  fields.Field("currentColor", currentColor);
  fields.Field("otherColor", otherColor);
}

void PageDots::OnCreate() {
  if (Engine::UIImage* dot = dotTemplate.Get()) dot->GameObject().SetActive(false);
}

void PageDots::OnUpdate() {
  const PagesLayoutGroup* group = pagesLayoutGroup.Get();
  if (!group) return;
  const int pages = group->PagesCount();
  if (pages > DotsCount()) MakeDots(pages);
  const int current = group->TargetPage();
  for (int i = 0; i < DotsCount(); ++i) {
    if (Engine::UIImage* dot = _dots[i].Get()) {
      // This also settles the active state of new copies, since MakeDots leaves it alone.
      dot->GameObject().SetActive(pages > 1);
      // Dots count from 0 and pages from 1: while page 3 is the target, the dot at index 2 gets
      // currentColor.
      dot->color = i + 1 == current ? currentColor : otherColor;
    }
  }
}

void PageDots::MakeDots(int count) {
  Engine::UIImage* dot = dotTemplate.Get();
  if (!dot) return;
  while (DotsCount() < count) {
    Engine::GameObject* copy = Engine::Instantiate(dot->GameObject(), dot->GameObject().Parent());
    _dots.emplace_back(copy->GetComponent<Engine::UIImage>());
  }
}

}  // namespace Tessel::UI::PagesLayout
