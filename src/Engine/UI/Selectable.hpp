#pragma once
// Base of the controls the pointer operates (buttons, sliders). It follows the
// pointer's enter, exit, down and up to know its state and tints its target
// graphic (its own object's graphic when left empty) for that state each frame.
// A control is interactable when its own flag and every UI group above it allow.
#include <string_view>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/UI/PointerHandlers.hpp"

namespace Engine {

class Graphic;

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const;
  State CurrentState() const;
  Color TintFor(State state) const;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 private:
  void ApplyTint();

  bool _pointerInside = false;
  bool _pointerDown = false;
};

template <typename E>
struct EnumNames;
template <>
struct EnumNames<Selectable::State> {
  static constexpr std::string_view names[] = {"Normal", "Highlighted", "Pressed", "Disabled"};
};

}  // namespace Engine
