/*
 * Runs one message at a time as a routine: Notify activates the object and starts Display, which
 * fills in the content, plays the way in, waits and plays the way out. That normal ending and an
 * early dismissal both finish in Hide, which frees the manager for the next unforced message. A
 * new message first cancels whichever of the two is running.
 */
#include "Tessel/Modules/NotificationSystem/NotificationPopup.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Render/Texture.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Modules/AnimationSystem/PlayTogether.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::NotificationSystem::NotificationPopup,
                          "Tessel.Modules.NotificationSystem.NotificationPopup", 0)

namespace Tessel::Modules::NotificationSystem {

void NotificationPopup::Describe(Engine::Fields& fields) {
  fields.Field("text", text);
  fields.Field("iconImage", iconImage);
}

void NotificationPopup::OnCreate() {
  _notificationManager = GameObject().GetComponentInParent<NotificationManager>();
  // Gathered once, so animation items added below the popup later are not played.
  _animates = AnimationSystem::AnimatesBelow(GameObject());
}

void NotificationPopup::Notify(NotificationData notificationData, float duration) {
  _isNotifying = true;
  // A new message also cancels the way out of an early dismissal, which
  // would otherwise hide it as soon as it ends.
  _leaving.Kill();
  GameObject().SetActive(true);
  StopRoutine(_display);
  _display = StartRoutine(Display(std::move(notificationData), duration));
}

Engine::Routine NotificationPopup::Display(NotificationData data, float duration) {
  Show(data);
  if (!_animates.empty()) co_await AnimationSystem::PlayTogether(_animates, true, false);
  co_await Engine::WaitRealSeconds(duration);
  if (!_animates.empty()) co_await AnimationSystem::PlayTogether(_animates, false, true);
  Hide();
}

void NotificationPopup::Show(const NotificationData& data) {
  if (text) text->SetText(data.Text);
  if (iconImage) {
    // A null picture is set as well, so the icon of the previous message does not stay; the size
    // is then left alone.
    iconImage->SetSprite(data.Sprite);
    if (data.Sprite)
      if (Engine::RectTransform* rect = iconImage->GameObject().Rect())
        rect->sizeDelta = {static_cast<float>(data.Sprite->Width()), static_cast<float>(data.Sprite->Height())};
  }
  GameObject().SetActive(true);
}

void NotificationPopup::Hide() {
  GameObject().SetActive(false);
  if (_notificationManager) _notificationManager->NotificationDone();
  _isNotifying = false;
}

void NotificationPopup::ForceQuit() {
  // Lowered before the way out starts, so further drag events of the same swipe do not restart it.
  // A tap does not check the flag and plays it again.
  _isNotifying = false;
  StopRoutine(_display);
  _display = {};
  if (_animates.empty()) return Hide();
  _leaving.Kill();
  // The sequence may complete after the popup is gone, so the callback tests a Ref rather than
  // using a bare this.
  Engine::Ref<NotificationPopup> self(this);
  _leaving = AnimationSystem::PlayTogether(_animates, false, true);
  _leaving.OnComplete([self] {
    if (self) self->Hide();
  });
}

void NotificationPopup::OnPointerClick(Engine::PointerEventData&) { ForceQuit(); }

void NotificationPopup::OnDrag(Engine::PointerEventData& data) {
  // Measured from the press point, with y growing upwards: pressed at 100, a drag to 120 does
  // nothing and one to 121 dismisses.
  if (_isNotifying && data.position.y - data.pressPosition.y > kSwipePixels) ForceQuit();
}

}  // namespace Tessel::Modules::NotificationSystem
