/*
 * Derives a control's state from two pointer flags and its interactability, and passes the
 * matching tint to the target graphic. The pointer handlers just record flags; the next update
 * applies the tint, which also picks up changes that raise no pointer event, such as a group above
 * turning interaction off.
 */
#include "Engine/UI/Selectable.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/Graphic.hpp"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::StateOf(GameObject()).interactable; }

Selectable::State Selectable::CurrentState() const {
  // The order sets the priority. A pointer that goes down and then slides off still reads as
  // Pressed, because an exit leaves the down flag set.
  if (!IsInteractable()) return State::Disabled;
  if (_pointerDown) return State::Pressed;
  if (_pointerInside) return State::Highlighted;
  return State::Normal;
}

Color Selectable::TintFor(State state) const {
  switch (state) {
    case State::Normal: return normalColor;
    case State::Highlighted: return highlightedColor;
    case State::Pressed: return pressedColor;
    case State::Disabled: return disabledColor;
  }
  return normalColor;
}

void Selectable::Describe(Fields& fields) {
  fields.Field("interactable", interactable);
  fields.Field("targetGraphic", targetGraphic);
  fields.Field("normalColor", normalColor);
  fields.Field("highlightedColor", highlightedColor);
  fields.Field("pressedColor", pressedColor);
  fields.Field("disabledColor", disabledColor);
}

void Selectable::OnCreate() {
  if (!targetGraphic) targetGraphic = GameObject().GetComponent<Graphic>();
  ApplyTint();
}

void Selectable::OnDisable() {
  // Pointer events go to enabled components, so an exit or up could be missed while disabled and
  // leave a flag stuck.
  _pointerInside = false;
  _pointerDown = false;
  ApplyTint();
}

void Selectable::OnUpdate() { ApplyTint(); }

void Selectable::OnPointerEnter(PointerEventData&) { _pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData&) { _pointerInside = false; }
void Selectable::OnPointerDown(PointerEventData&) { _pointerDown = true; }
void Selectable::OnPointerUp(PointerEventData&) { _pointerDown = false; }

void Selectable::ApplyTint() {
  if (Graphic* graphic = targetGraphic.Get()) graphic->SetStateTint(TintFor(CurrentState()));
}

}  // namespace Engine
