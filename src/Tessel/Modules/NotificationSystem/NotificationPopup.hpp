#pragma once
// The one notification popup, a child of the NotificationManager's object. A
// message plays the way in of every animation item below the popup together
// (on the game's clock: it stands still while time is frozen), stays for its
// duration in real seconds and plays the way out (on real time). A tap, or an
// upward swipe of more than 20 pixels, sends it away early.
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Tween/Sequence.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/PointerHandlers.hpp"
#include "Engine/UI/UIImage.hpp"
#include "Tessel/Modules/AnimationSystem/IAnimate.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationTypes.hpp"

namespace Tessel::Modules::NotificationSystem {

class NotificationManager;

class NotificationPopup : public Engine::Component, public Engine::IPointerClickHandler, public Engine::IDragHandler {
 public:
  static constexpr float kSwipePixels = 20.0f;

  Engine::Ref<Engine::Label> text;
  Engine::Ref<Engine::UIImage> iconImage;

  // Shows the message at once in place of any other, for duration real seconds.
  void Notify(NotificationData notificationData, float duration);
  // Sends the message away now.
  void ForceQuit();
  bool IsShowing() const { return _isNotifying; }

  void OnPointerClick(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

 private:
  Engine::Routine Display(NotificationData data, float duration);
  void Show(const NotificationData& data);
  void Hide();

  Engine::Ref<NotificationManager> _notificationManager;
  std::vector<Engine::Ref<AnimationSystem::IAnimate>> _animates;
  bool _isNotifying = false;
  Engine::RoutineHandle _display;
  Engine::Sequence _leaving;  // the way out of an early dismissal
};

}  // namespace Tessel::Modules::NotificationSystem
