#pragma once
// Swiped pages that build themselves: items (level slots, shop slots) are
// added one at a time, and every maxItemsInPage items a new page is copied
// from the page template, so there is never an empty page. Sits on the strip,
// next to a horizontal layout that lines the pages up, and owns the strip's
// anchored position: the strip follows the finger and glides to the nearest
// page (see PageStrip). With fewer than two pages it cannot be dragged.
// Runs early (priority -10) so menus that fill it find it ready; runs on real
// time, so the pages move while the game is paused.
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/PointerHandlers.hpp"
#include "Tessel/UI/PageStrip.hpp"
#include "Tessel/UI/PagesLayout/Page.hpp"

namespace Tessel::UI::PagesLayout {

class PagesLayoutGroup : public Engine::Component,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
 public:
  Engine::Ref<Page> pageTemplate;  // a child of the strip, kept inactive, copied for each page
  int maxItemsInPage = 9;          // below 1 counts as 1
  float smooth = 20.0f;

  // Appends an item to the last page, opening a new page when that one is full.
  void AddItem(Engine::GameObject& item);
  // Brings the page holding the item into view; nothing for an item never added.
  void SetPageTo(const Engine::GameObject& item, bool force = false);
  // Brings page `index` (from 1; below 1 shows the first) into view; force
  // jumps there at once instead of gliding.
  void SetPage(int index, bool force = false);

  int PagesCount() const { return static_cast<int>(_allPages.size()); }
  // The page the strip rests on or is heading for, from 1.
  int TargetPage() const { return _strip.TargetPage(_pageWidth, PagesCount()); }
  float PageWidth() const { return _pageWidth; }
  const std::vector<Engine::Ref<Page>>& AllPages() const { return _allPages; }

  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  int ItemsPerPage() const { return maxItemsInPage > 0 ? maxItemsInPage : 1; }
  bool CanDrag() const { return PagesCount() >= 2 && _pageWidth > 0.0f; }
  Page* PageForItem(std::size_t itemIndex);
  void PlaceStrip(glm::vec2 position);

  std::vector<Engine::Ref<Page>> _allPages;
  std::vector<Engine::Ref<Engine::GameObject>> _allItems;
  float _pageWidth = 0.0f;
  PageStrip _strip;
};

}  // namespace Tessel::UI::PagesLayout
