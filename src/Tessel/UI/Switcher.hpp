#pragma once
// An on/off switch: a handle that slides right (on) or left (off) inside a
// track and takes the on or off colour. A click toggles it (with the click
// sound); a drag across more than half the track's width sets it (silently).
// One gesture makes at most one change: a drag that set the switch does
// nothing more until the next drag, and a drag is never also a click.
//
// The handle moves on real time, as the kit's other UI motion does, so a
// switch in a paused game answers at once. Each enable shows initValue
// without animation.
#include "Engine/Core/Color.hpp"
#include "Engine/Core/Event.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Tween/Ease.hpp"
#include "Engine/UI/PointerHandlers.hpp"
#include "Engine/UI/UIImage.hpp"

namespace Tessel::UI {

class Switcher : public Engine::Component,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler {
 public:
  float colorFadeDuration = 0.3f;
  float moveDuration = 0.3f;
  Engine::Ease moveEase = Engine::Ease::OutBack;
  float posOffSet = 20.0f;
  Engine::Color onColor{0.0f, 1.0f, 0.0f, 1.0f};
  Engine::Color offColor{1.0f, 0.0f, 0.0f, 1.0f};
  Engine::Ref<Engine::UIImage> container;
  Engine::Ref<Engine::UIImage> handle;
  bool initValue = true;
  bool clickSound = true;
  Engine::Event<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  // Stores a different value and announces it; leaves the handle where it is.
  void SetIsOn(bool value);

  void Describe(Engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  virtual void Setup(bool value);

 public:
  // The other value, animated, then the click sound when clickSound is on.
  virtual void Toggle();
  virtual void SetValue(bool newValue, bool force = false);
  void OnPointerClick(Engine::PointerEventData& data) override;
  void OnBeginDrag(Engine::PointerEventData& data) override;
  // The drag from the press, in the track's own units (so at any screen size).
  void OnDrag(Engine::PointerEventData& data) override;

 protected:
  // Moves and colours the handle for the current value: at once when forced.
  void UpdateUI(bool force = false);

 private:
  bool _isOn = false;
  float _containerWidth = 0.0f;
  float _handleWidth = 0.0f;
  float _handlePos = 0.0f;
  bool _dragHasSet = false;  // the drag under way has changed the value
};

}  // namespace Tessel::UI
