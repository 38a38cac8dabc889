#pragma once
// For trying a page layout out: when created it hides slotTemplate and adds
// `count` active copies of it to the layout group.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Tessel::UI::PagesLayout {

class PagesLayoutGroup;

class PageLayoutTester : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> slotTemplate;
  int count = 21;
  Engine::Ref<PagesLayoutGroup> pagesLayoutGroup;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
};

}  // namespace Tessel::UI::PagesLayout
