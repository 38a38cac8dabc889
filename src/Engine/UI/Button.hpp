#pragma once
// A clickable control: OnClick is raised for each click while it is interactable.
#include "Engine/Core/Event.hpp"
#include "Engine/UI/Selectable.hpp"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> OnClick;

  // Raises OnClick when interactable (what a pointer click does).
  void Press();
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace Engine
