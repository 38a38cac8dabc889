#pragma once
// The UI service (frame order 150, after input): lays the canvases out at the
// start of each frame and routes pointers to UI elements.
//
// A pointer hits the topmost graphic under it that is a raycast target, not
// under a group that lets the pointer through (blocksRaycasts false) and not
// clipped away by a mask; canvases with a higher sortingOrder lie on top, and
// inside a canvas later siblings lie over earlier ones. If the hit lies under a
// group that is not interactable, the pointer is caught there but starts
// nothing. Otherwise it gets:
//   enter / exit   for the hit object and its ancestors as the pointer moves on and off them;
//   down           on press; up on release (to the object that took the down);
//   click          on release over the object that took the press, unless a drag
//                  began in between (a drag is no click, whichever object handles it);
//   begin-drag, drag, end-drag
//                  for the nearest drag handler at the press, once the pointer
//                  moved dragThreshold pixels from the press position.
// Drag events are sent only while the pointer moves.
//
// The input service's fingers and mouse reach ProcessPointer once per frame
// (UIInputFeed); tests may call it directly. Screen positions are pixels, y up.
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Scene/Ref.hpp"
#include "Engine/Scene/RuntimeSystem.hpp"
#include "Engine/UI/PointerEventData.hpp"

namespace Engine {

class Canvas;
class GameObject;
class UIInputFeed;

class EventSystem : public RuntimeSystem {
 public:
  explicit EventSystem(Runtime& runtime);
  ~EventSystem() override;
  // The running runtime's event system, nullptr when there is none.
  static EventSystem* Current();

  float dragThreshold = 10.0f;  // pixels

  // One step of a pointer: its position now and whether it is pressed.
  void ProcessPointer(int pointerId, glm::vec2 screenPosition, bool pressed);
  // The pointer is gone (a lifted finger): exits what it was over; a press still
  // held ends without a click.
  void RemovePointer(int pointerId);
  bool IsPointerPressed(int pointerId) const;
  // Whether a UI element that catches the pointer lies under the point.
  bool IsPointerOverUI(glm::vec2 screenPoint) const;
  // The topmost UI object that catches a pointer at the point, nullptr when none.
  GameObject* Raycast(glm::vec2 screenPoint) const;

  // Places every enabled canvas over the screen (Screen::Size()).
  void UpdateLayout();
  // Enabled canvases in draw order (ascending sortingOrder, then enable order).
  std::vector<Canvas*> Canvases() const;
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

  // Lays out, then takes the input service's pointers.
  void BeginFrame() override;
  // Lays out again, so drawing and the next frame's input see this frame's changes.
  void Render() override;

 private:
  struct Pointer {
    PointerEventData data;
    bool pressed = false;
    std::vector<Ref<GameObject>> entered;  // objects that got enter, the hit first
  };

  GameObject* InteractionTarget(GameObject* hit) const;
  void UpdateHover(Pointer& pointer, GameObject* target);
  void Press(Pointer& pointer, GameObject* target);
  void Release(Pointer& pointer, GameObject* target);
  void UpdateDrag(Pointer& pointer);

  std::vector<Ref<Canvas>> _canvases;
  std::map<int, Pointer> _pointers;
  std::unique_ptr<UIInputFeed> _feed;
};

}  // namespace Engine
