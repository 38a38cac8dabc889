#pragma once
// Carries the input service's pointers to the event system once per frame and
// answers the input service's "is this point over the UI". Every touch finger
// is a pointer of its own id; the mouse is one pointer (MousePointerId) that
// presses while its finger is down and, in a window, hovers while no finger is.
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Core/Event.hpp"

namespace Engine {

class EventSystem;
struct Finger;

class UIInputFeed {
 public:
  static constexpr int MousePointerId = -1;

  explicit UIInputFeed(bool hoverWithMouse);
  ~UIInputFeed();
  UIInputFeed(const UIInputFeed&) = delete;
  UIInputFeed& operator=(const UIInputFeed&) = delete;

  void Feed(EventSystem& events);

 private:
  struct Lifted {
    int pointerId;
    glm::vec2 start;
    glm::vec2 end;
  };
  static int PointerIdOf(const Finger& finger);
  void OnFingerUp(const Finger& finger);

  bool _hoverWithMouse;
  EventToken _upToken;
  std::vector<Lifted> _lifted;  // fingers lifted since the last feed
};

}  // namespace Engine
