/*
 * Pointer clicks and direct Press calls pass the same check, so an inactive or non-interactable
 * button raises nothing.
 */
#include "Engine/UI/Button.hpp"

#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::Button, "Engine.Button", 0)

namespace Engine {

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace Engine
