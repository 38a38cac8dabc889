#pragma once
// An on/off switch: a handle that slides right (on) or left (off) inside a
// track and takes the on or off colour. A click toggles it (with the click
// sound); a drag across more than half the track's width sets it (silently).
//
// The handle's slide and colour change run on the game's scaled time, unlike
// the kit's other UI motion: a switch in a paused game jumps only once time
// runs again. Each enable shows initValue without animation.
#include "Engine/Core/Color.hpp"
#include "Engine/Core/Event.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Tween/Ease.hpp"
#include "Engine/UI/PointerHandlers.hpp"
#include "Engine/UI/UIImage.hpp"

namespace Tessel::UI {

class Switcher : public Engine::Component, public Engine::IPointerClickHandler, public Engine::IDragHandler {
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
  void OnDrag(Engine::PointerEventData& data) override;

 protected:
  // Moves and colours the handle for the current value: at once when forced.
  void UpdateUI(bool force = false);

 private:
  bool _isOn = false;
  float _containerWidth = 0.0f;
  float _handleWidth = 0.0f;
  float _handlePos = 0.0f;
};

}  // namespace Tessel::UI
