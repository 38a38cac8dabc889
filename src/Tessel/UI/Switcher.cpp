/*
 * Keeps an on/off value and shows it through a handle's position and colour. Clicks, drags and the
 * setup at each enable all go through the virtual SetValue, which stores the value first and then
 * updates the handle from it. OnCreate measures the track and handle once, and every later move
 * relies on those sizes.
 */
#include "Tessel/UI/Switcher.hpp"

#include <cmath>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"
#include "Engine/UI/UILayout.hpp"
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::Switcher, "Tessel.UI.Switcher", 0)

namespace Tessel::UI {

void Switcher::Describe(Engine::Fields& fields) {
  fields.Field("colorFadeDuration", colorFadeDuration, Engine::Range::AtLeast(0));
  fields.Field("moveDuration", moveDuration, Engine::Range::AtLeast(0));
  fields.Field("moveEase", moveEase);
  fields.Field("posOffSet", posOffSet);
  fields.Field("onColor", onColor);
  fields.Field("offColor", offColor);
  fields.Field("container", container);
  fields.Field("handle", handle);
  fields.Field("initValue", initValue);
  fields.Field("clickSound", clickSound);
}

void Switcher::SetIsOn(bool value) {
  if (value == _isOn) return;
  // Stored before the event, so a listener that reads IsOn sees the new value and one that sets
  // the same value again ends at once.
  _isOn = value;
  OnValueChanged.Invoke(value);
}

void Switcher::OnCreate() {
  if (container) _containerWidth = Engine::UILayout::Size(container->GameObject()).x;
  if (handle) _handleWidth = Engine::UILayout::Size(handle->GameObject()).x;
  // A track 200 wide, a handle 60 wide and an offset of 20 give 100 - 30 - 20 = 50: on rests at
  // 50, off at -50.
  _handlePos = _containerWidth * 0.5f - _handleWidth * 0.5f - posOffSet;
}

// The value starts as false, so a first enable with initValue true also fires OnValueChanged.
void Switcher::OnEnable() { Setup(initValue); }

void Switcher::Setup(bool value) { SetValue(value, true); }

void Switcher::Toggle() {
  SetValue(!_isOn, false);
  if (clickSound)
    if (auto* sounds = Modules::SoundSystem::SoundManager::Instance()) sounds->Click();
}

void Switcher::SetValue(bool newValue, bool force) {
  // A forced call with an unchanged value still redraws the handle, but SetIsOn then announces
  // nothing.
  if (!force && newValue == _isOn) return;
  SetIsOn(newValue);
  UpdateUI(force);
}

void Switcher::UpdateUI(bool force) {
  if (!handle) return;
  const Engine::Color color = _isOn ? onColor : offColor;
  const float x = _isOn ? _handlePos : -_handlePos;
  Engine::UIImage& image = *handle;
  Engine::GameObject& knob = image.GameObject();
  Engine::RectTransform* rect = knob.Rect();
  // A later change takes over from the slide under way instead of fighting it.
  Engine::Tweens::KillTweens(image);
  // The colour fade is tied to the image and the slide to its object, so each is ended separately,
  // before a forced placement too, which a running tween would overwrite.
  Engine::Tweens::KillTweens(knob);
  if (force) {
    image.color = color;
    if (rect) rect->anchoredPosition.x = x;
    return;
  }
  Engine::Tweens::To<Engine::Color>(
      image, [&image] { return image.color; }, [&image](Engine::Color c) { image.color = c; }, color,
      colorFadeDuration)
      .SetUpdate(true);
  if (!rect) return;
  Engine::Tweens::To<float>(
      knob, [rect] { return rect->anchoredPosition.x; }, [rect](float v) { rect->anchoredPosition.x = v; }, x,
      moveDuration)
      .SetEase(moveEase)
      .SetUpdate(true);
}

void Switcher::OnPointerClick(Engine::PointerEventData&) { Toggle(); }

void Switcher::OnBeginDrag(Engine::PointerEventData&) { _dragHasSet = false; }

void Switcher::OnDrag(Engine::PointerEventData& data) {
  if (_dragHasSet || !container) return;
  const Engine::GameObject& track = container->GameObject();
  glm::vec2 press, now;
  if (!Engine::UILayout::ScreenToLocal(track, data.pressPosition, press) ||
      !Engine::UILayout::ScreenToLocal(track, data.position, now))
    return;
  const float d = press.x - now.x;
  // Moving right makes d negative: on a track 200 wide, from -60 to 50 gives -110, past the 100
  // needed, so the switch goes on. A drag towards the current value leaves the gesture unspent, so
  // it can still turn back and set the other one.
  if (std::abs(d) <= _containerWidth * 0.5f || (d < 0.0f) == _isOn) return;
  SetValue(d < 0.0f, false);
  _dragHasSet = true;
}

}  // namespace Tessel::UI
