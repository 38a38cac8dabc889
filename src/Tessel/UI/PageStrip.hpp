#pragma once
// The motion shared by the kit's swiped pages: a strip of equal pages side by
// side that follows the finger and, when it is lifted, glides to the nearest
// page. Page p (from 1) of width w rests at x = -w * (p - 0.5); the strip may
// be dragged from x = 0 to x = -w * N, half a page beyond either end.
//
// Distances are in the strip's own canvas units. The finger's screen pixels
// are turned into those units by the canvas's scale, so a page follows the
// finger at any screen size.
#include <glm/vec2.hpp>

namespace Engine {
class GameObject;
struct PointerEventData;
}  // namespace Engine

namespace Tessel::UI {

class PageStrip {
 public:
  // Where page `page` rests; pages below 1 rest as the first.
  static float RestX(float width, int page);
  // The page a strip released at x settles on: the nearest rest position
  // (exactly halfway goes to the even page number), kept within 1..count.
  static int PageAt(float x, float width, int count);
  // How far the pointer moved sideways since it went down, in the canvas
  // units of `strip`.
  static float DraggedDistance(const Engine::GameObject& strip, const Engine::PointerEventData& data);

  void BeginDrag(glm::vec2 current) { _startPos = current; }
  // The strip follows the finger, kept within its drag range.
  void Drag(float dragged, float width, int count);
  // The strip heads for the page it was released nearest to.
  void EndDrag(float dragged, float width, int count);
  void HeadFor(int page, float width) { _newPos = {RestX(width, page), 0.0f}; }
  // The page the strip is heading for.
  int TargetPage(float width, int count) const { return PageAt(_newPos.x, width, count); }
  glm::vec2 Target() const { return _newPos; }

  // One frame of critically damped gliding towards the target: the smoothing
  // time is the frame's time step times `smooth` (0 or less: at once). A frame
  // without time moves nothing.
  glm::vec2 Glide(glm::vec2 current, float smooth, float deltaTime);
  // Puts the strip on its target at once.
  glm::vec2 Arrive();

 private:
  glm::vec2 _startPos{0.0f};
  glm::vec2 _newPos{0.0f};
  glm::vec2 _smoothVelocity{0.0f};
};

}  // namespace Tessel::UI
