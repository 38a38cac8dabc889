#pragma once
// One page of a PagesLayoutGroup: it holds the items placed on it, as its
// children; the page's own layout (designer data on the page template)
// arranges them.
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Tessel::UI::PagesLayout {

class Page : public Engine::Component {
 public:
  const std::vector<Engine::Ref<Engine::GameObject>>& AllItems() const { return _allItems; }

  // Files the item and makes it a child of the page, keeping its world position.
  void AddItem(Engine::GameObject& item);

 private:
  std::vector<Engine::Ref<Engine::GameObject>> _allItems;
};

}  // namespace Tessel::UI::PagesLayout
