/*
 * Files items on a page in the order they are added and moves each one under the page's object.
 */
#include "Tessel/UI/PagesLayout/Page.hpp"

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::PagesLayout::Page, "Tessel.UI.PagesLayout.Page", 0)

namespace Tessel::UI::PagesLayout {

void Page::AddItem(Engine::GameObject& item) {
  _allItems.emplace_back(&item);
  item.SetParent(&GameObject(), true);
}

}  // namespace Tessel::UI::PagesLayout
