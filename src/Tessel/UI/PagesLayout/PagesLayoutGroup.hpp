#pragma once
// Swiped pages that build themselves: items (level slots, shop slots) are
// added one at a time, and every maxItemsInPage items a new page is copied
// from the page template, so there is never an empty page. Sits on the strip,
// next to a horizontal layout that lines the pages up, and owns the strip's
// anchored position: the strip follows the finger and glides to the nearest
// page (see SwipedPages). With fewer than two pages it cannot be dragged.
// Runs early (priority -10) so menus that fill it find it ready.
#include <vector>

#include "Engine/Scene/Ref.hpp"
#include "Tessel/UI/PagesLayout/Page.hpp"
#include "Tessel/UI/SwipedPages.hpp"

namespace Tessel::UI::PagesLayout {

class PagesLayoutGroup : public SwipedPages {
 public:
  Engine::Ref<Page> pageTemplate;  // a child of the strip, kept inactive, copied for each page
  int maxItemsInPage = 9;          // below 1 counts as 1

  // Appends an item to the last page, opening a new page when that one is full.
  void AddItem(Engine::GameObject& item);
  // Brings the page holding the item into view; nothing for an item never added.
  void SetPageTo(const Engine::GameObject& item, bool force = false);
  // Brings page `index` (from 1; below 1 shows the first) into view; force
  // jumps there at once instead of gliding.
  void SetPage(int index, bool force = false);

  int PagesCount() const { return static_cast<int>(_allPages.size()); }
  float PageWidth() const { return _pageWidth; }
  const std::vector<Engine::Ref<Page>>& AllPages() const { return _allPages; }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

 protected:
  int StripPagesCount() const override { return PagesCount(); }
  float StripPageWidth() const override { return _pageWidth; }
  bool CanDrag() const override { return PagesCount() >= 2 && _pageWidth > 0.0f; }

 private:
  int ItemsPerPage() const { return maxItemsInPage > 0 ? maxItemsInPage : 1; }
  Page* PageForItem(std::size_t itemIndex);

  std::vector<Engine::Ref<Page>> _allPages;
  std::vector<Engine::Ref<Engine::GameObject>> _allItems;
  float _pageWidth = 0.0f;
};

}  // namespace Tessel::UI::PagesLayout
