/*
 * Funnels every change of the value through Set, which limits it, redraws the fill and handle, and
 * only then raises the event. Pointer input takes the longer way there: a screen position becomes
 * a local x in the drag area, then a share of its width, then a value in the range. The range
 * fields are public and can change without a call to Set, so the value is limited again when it is
 * read as a share.
 */
#include "Engine/UI/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/UILayout.hpp"

ENGINE_REGISTER_COMPONENT(Engine::Slider, "Engine.Slider", 0)

namespace Engine {
namespace {

RectTransform& RectFor(Engine::GameObject& object) { return object.Rect() ? *object.Rect() : object.AddRect(); }

}  // namespace

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  // An empty range would divide by zero below; it counts as share 0.
  if (maxValue == minValue) return 0.0f;
  return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

float Slider::Clean(float value) const {
  // The bounds are sorted first because std::clamp is undefined when the low one exceeds the high
  // one.
  float clean = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) clean = std::round(clean);
  return clean;
}

void Slider::Set(float value, bool notify) {
  const float clean = Clean(value);
  const bool changed = clean != _value;
  _value = clean;
  // Runs even when the value is unchanged, since a new minValue or maxValue moves the same value
  // to another share. It precedes the event, so listeners find the value and visuals already in
  // step.
  UpdateVisuals();
  if (changed && notify) OnValueChanged.Invoke(_value);
}

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Field("minValue", minValue);
  fields.Field("maxValue", maxValue);
  fields.Check("maxValue", minValue <= maxValue, "expected maxValue at least minValue");
  fields.Field("wholeNumbers", wholeNumbers);
  fields.Field("value", _value);
  fields.Field("fillRect", fillRect);
  fields.Field("handleRect", handleRect);
}

// Brings a loaded value into the range and places the visuals, with no event.
void Slider::OnEnable() { SetValueWithoutNotify(_value); }

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  data.useDragThreshold = false;  // the value follows the pointer from the first pixel
  SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::SetFromPointer(glm::vec2 screenPosition) {
  Engine::GameObject& area = DragArea();
  glm::vec2 local;
  if (!UILayout::ScreenToLocal(area, screenPosition, local)) return;
  const UIRect rect = UILayout::LocalRect(area);
  const float width = rect.max.x - rect.min.x;
  // A collapsed area leaves the value alone and keeps the division below from a zero width.
  if (width <= 0.0f) return;
  // With local x from -50 to 150, a pointer at 0 gives 50 / 200 = 0.25.
  SetNormalizedValue((local.x - rect.min.x) / width);
}

Engine::GameObject& Slider::DragArea() const {
  for (const Ref<Engine::GameObject>& part : {handleRect, fillRect})
    if (part && part->Parent()) return *part->Parent();
  return GameObject();
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  if (Engine::GameObject* fill = fillRect.Get()) {
    RectTransform& rect = RectFor(*fill);
    rect.anchorMin.x = 0.0f;
    rect.anchorMax.x = n;
  }
  if (Engine::GameObject* handle = handleRect.Get()) {
    RectTransform& rect = RectFor(*handle);
    rect.anchorMin.x = rect.anchorMax.x = n;
  }
}

}  // namespace Engine
