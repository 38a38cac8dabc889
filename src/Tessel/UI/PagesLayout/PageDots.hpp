#pragma once
// The row of dots under swiped pages: one copy of dotTemplate per page of the
// layout group, the dot of the page in view (or being glided to) in
// currentColor, the others in otherColor. Hidden while there is only one page.
// The dots follow the group every frame, so pages added later get theirs.
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/UIImage.hpp"

namespace Tessel::UI::PagesLayout {

class PagesLayoutGroup;

class PageDots : public Engine::Component {
 public:
  Engine::Ref<PagesLayoutGroup> pagesLayoutGroup;
  Engine::Ref<Engine::UIImage> dotTemplate;  // kept inactive, copied under its parent
  Engine::Color currentColor = Engine::Color::White();
  Engine::Color otherColor{1.0f, 1.0f, 1.0f, 0.35f};

  int DotsCount() const { return static_cast<int>(_dots.size()); }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void MakeDots(int count);

  std::vector<Engine::Ref<Engine::UIImage>> _dots;
};

}  // namespace Tessel::UI::PagesLayout
