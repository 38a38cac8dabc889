/*
 * Spreads items over pages copied from a template and points the strip at one page. An item's
 * place in the list of added items decides its page, both when it is added and when it is looked
 * up later. OnCreate has to run before any move, since it measures the page width that moves use.
 * An unforced move only sets the target, and the inherited glide brings the strip there.
 */
#include "Tessel/UI/PagesLayout/PagesLayoutGroup.hpp"

#include <algorithm>
#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Data/Instantiate.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/HorizontalLayoutGroup.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::PagesLayout::PagesLayoutGroup, "Tessel.UI.PagesLayout.PagesLayoutGroup", -10)

namespace Tessel::UI::PagesLayout {

void PagesLayoutGroup::Describe(Engine::Fields& fields) {
  fields.Field("pageTemplate", pageTemplate);
  fields.Field("maxItemsInPage", maxItemsInPage, Engine::Range::AtLeast(1));
  fields.Field("smooth", smooth);
}

void PagesLayoutGroup::OnCreate() {
  const auto* layout = GetComponent<Engine::HorizontalLayoutGroup>();
  const float spacing = layout ? layout->spacing : 0.0f;
  if (Page* page = pageTemplate.Get()) {
    const Engine::RectTransform* rect = page->GameObject().Rect();
    // The step from one page to the next is the template's width plus the gap: 800 with spacing 20
    // gives 820. Without a template it stays 0, which also rules out dragging.
    _pageWidth = (rect ? rect->sizeDelta.x : 0.0f) + spacing;
    page->GameObject().SetActive(false);
  } else {
    Engine::Debug::LogError("PagesLayoutGroup " + GameObject().Name() + " has no page template", &GameObject());
  }
  _strip.HeadFor(1, _pageWidth);
  PlaceStrip(_strip.Arrive());
}

void PagesLayoutGroup::AddItem(Engine::GameObject& item) {
  _allItems.emplace_back(&item);
  if (Page* page = PageForItem(_allItems.size() - 1)) page->AddItem(item);
}

Page* PagesLayoutGroup::PageForItem(std::size_t itemIndex) {
  // With 9 items per page, indexes 0 to 8 give page 0; index 9 gives page 1, not there yet, so it
  // is made.
  const std::size_t pageIndex = itemIndex / static_cast<std::size_t>(ItemsPerPage());
  if (pageIndex < _allPages.size()) return _allPages[pageIndex].Get();
  Page* page = pageTemplate.Get();
  if (!page) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(page->GameObject(), page->GameObject().Parent());
  copy->SetActive(true);
  Page* made = copy->GetComponent<Page>();
  _allPages.emplace_back(made);
  return made;
}

void PagesLayoutGroup::SetPageTo(const Engine::GameObject& item, bool force) {
  const auto found = std::find_if(_allItems.begin(), _allItems.end(),
                                  [&](const Engine::Ref<Engine::GameObject>& added) { return added.Get() == &item; });
  if (found == _allItems.end()) return;
  const int index = static_cast<int>(found - _allItems.begin());
  Engine::Debug::Log(std::to_string(index));
  // Strip pages count from 1: index 9 with 9 per page gives 9 / 9 + 1 = 2.
  const int page = index / ItemsPerPage() + 1;
  Engine::Debug::Log(std::to_string(page));
  SetPage(page, force);
}

void PagesLayoutGroup::SetPage(int index, bool force) {
  _strip.HeadFor(index, _pageWidth);
  if (force) PlaceStrip(_strip.Arrive());
}

}  // namespace Tessel::UI::PagesLayout
