#pragma once
// Gives the object it sits on a scale reaction to the pointer, on real time so
// it also plays while the game is paused: grow to 1.1 on enter, a punch on
// click, back to 1 on exit. The resting scale is taken to be 1.
#include "Engine/Scene/Component.hpp"
#include "Engine/UI/PointerHandlers.hpp"

namespace Tessel::UI {

class ButtonAnimation : public Engine::Component,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerExitHandler {
 public:
  void OnPointerEnter(Engine::PointerEventData& data) override;
  void OnPointerClick(Engine::PointerEventData& data) override;
  void OnPointerExit(Engine::PointerEventData& data) override;
};

}  // namespace Tessel::UI
