/*
 * Turns finger state into pointer calls on the event system. Fingers still down are read at feed
 * time, while lifts are queued by a callback and replayed after them. A queued lift keeps its
 * start and end, so a tap that falls wholly between two feeds still gives a press and a release.
 */
#include "Engine/UI/UIInputFeed.hpp"

#include "Engine/Input/Input.hpp"
#include "Engine/UI/EventSystem.hpp"

namespace Engine {

UIInputFeed::UIInputFeed(bool hoverWithMouse) : _hoverWithMouse(hoverWithMouse) {
  Input::SetOverUIHook([](glm::vec2 point) {
    const EventSystem* events = EventSystem::Current();
    return events && events->IsPointerOverUI(point);
  });
  _upToken = Input::OnFingerUp.Add([this](const Finger& finger) { OnFingerUp(finger); });
}

UIInputFeed::~UIInputFeed() {
  // The callback captures this, so it must be removed before the object goes away.
  Input::OnFingerUp.Remove(_upToken);
  Input::SetOverUIHook(nullptr);
}

int UIInputFeed::PointerIdOf(const Finger& finger) { return finger.IsMouse ? MousePointerId : finger.Id; }

void UIInputFeed::OnFingerUp(const Finger& finger) {
  _lifted.push_back({PointerIdOf(finger), finger.StartScreenPosition, finger.ScreenPosition});
}

void UIInputFeed::Feed(EventSystem& events) {
  const std::vector<Finger> fingers = Input::Fingers();
  for (const Finger& finger : fingers) {
    const int id = PointerIdOf(finger);
    // A finger seen for the first time presses where it touched down, then moves on.
    if (!events.IsPointerPressed(id)) events.ProcessPointer(id, finger.StartScreenPosition, true);
    events.ProcessPointer(id, finger.ScreenPosition, true);
  }
  std::vector<Lifted> lifted;
  // Emptying the queue first means a lift reported while these are processed waits for the next
  // feed and cannot disturb the loop.
  lifted.swap(_lifted);
  for (const Lifted& up : lifted) {
    if (!events.IsPointerPressed(up.pointerId)) events.ProcessPointer(up.pointerId, up.start, true);
    events.ProcessPointer(up.pointerId, up.end, false);
    // The mouse pointer stays, as it can go on hovering.
    if (up.pointerId != MousePointerId) events.RemovePointer(up.pointerId);
  }
  if (_hoverWithMouse && fingers.empty()) events.ProcessPointer(MousePointerId, Input::MousePosition(), false);
}

}  // namespace Engine
