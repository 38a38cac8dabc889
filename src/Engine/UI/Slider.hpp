#pragma once
// A value between minValue and maxValue, shown by a fill (its rectangle spans
// from the left to the value) and a handle (anchored at the value), left to
// right. Pressing and dragging sets the value from the pointer's x within the
// handle's parent rectangle (the fill's parent without a handle, the slider's
// own without either). OnValueChanged is raised once for each change of the
// value, never for a set that leaves it as it was.
#include "Engine/Core/Event.hpp"
#include "Engine/UI/Selectable.hpp"

namespace Engine {

class Slider : public Selectable, public IDragHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Ref<Engine::GameObject> fillRect;
  Ref<Engine::GameObject> handleRect;
  Event<float> OnValueChanged;

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as a share of the range, 0..1.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  float Clean(float value) const;
  void Set(float value, bool notify);
  void SetFromPointer(glm::vec2 screenPosition);
  Engine::GameObject& DragArea() const;
  void UpdateVisuals();

  float _value = 0.0f;
};

}  // namespace Engine
