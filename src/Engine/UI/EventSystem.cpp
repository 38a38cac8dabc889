/*
 * Turns each pointer's position and pressed state into enter, exit, down, up, click and drag calls
 * on UI objects. Layout runs before the pointers are fed, because hit tests read the rectangles it
 * places. ProcessPointer then does the hit test, hover, press or release, and drag in that order,
 * on a record kept per pointer id between calls. Canvases and objects are held as Refs and looked
 * up again at use, since handlers can destroy them in between.
 */
#include "Engine/UI/EventSystem.hpp"

#include <algorithm>

#include "Engine/Input/Screen.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/UI/Canvas.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/Graphic.hpp"
#include "Engine/UI/PointerDispatch.hpp"
#include "Engine/UI/PointerHandlers.hpp"
#include "Engine/UI/UIInputFeed.hpp"
#include "Engine/UI/UILayout.hpp"
#include "Engine/UI/UIWalk.hpp"

namespace Engine {
namespace {

[[maybe_unused]] const bool registered = RegisterSystem(150, [](Runtime& r) { return std::make_unique<EventSystem>(r); });

// Interactability is not tested here: a graphic under a non-interactable group still catches the
// pointer, and InteractionTarget drops it afterwards.
bool CatchesPointer(const UIElement& element, glm::vec2 point) {
  if (!element.group.blocksRaycasts) return false;
  const Graphic* graphic = element.object.GetComponent<Graphic>();
  if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) return false;
  if (element.clipped && !element.clip.Contains(point)) return false;
  return UILayout::Contains(element.object, point);
}

// The object and its ancestors, the object first.
std::vector<GameObject*> ChainOf(GameObject* object) {
  // A null object gives an empty chain, which UpdateHover relies on to exit everything.
  std::vector<GameObject*> chain;
  for (GameObject* o = object; o; o = o->Parent()) chain.push_back(o);
  return chain;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime)
    : _feed(std::make_unique<UIInputFeed>(!runtime.Options().headless)) {}

// Defined here, where UIInputFeed is complete; the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() {
  return Runtime::CurrentSystem<EventSystem>();
}

void EventSystem::BeginFrame() {
  UpdateLayout();
  _feed->Feed(*this);
}

void EventSystem::Render() { UpdateLayout(); }

void EventSystem::UpdateLayout() {
  for (Canvas* canvas : Canvases()) canvas->Apply(Screen::Size());
}

std::vector<Canvas*> EventSystem::Canvases() const {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& ref : _canvases)
    if (Canvas* canvas = ref.Get()) canvases.push_back(canvas);
  // The sort must be stable so that equal orders keep their registration order: orders 1, 0, 1
  // come out as 0, then the two 1s as registered.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

void EventSystem::Register(Canvas& canvas) {
  // Registering again keeps the existing entry and its place among ties.
  if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.emplace_back(&canvas);
}

void EventSystem::Unregister(Canvas& canvas) {
  // Also sweeps out entries whose canvas no longer exists.
  std::erase_if(_canvases, [&](const Ref<Canvas>& ref) { return !ref || ref == &canvas; });
}

GameObject* EventSystem::Raycast(glm::vec2 screenPoint) const {
  const std::vector<Canvas*> canvases = Canvases();
  // Walks from the last drawn canvas back, so the first canvas with a hit hides all those beneath
  // it.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    GameObject* top = nullptr;  // the last one drawn wins
    WalkCanvas((*canvas)->GameObject(), [&](const UIElement& element) {
      if (CatchesPointer(element, screenPoint)) top = &element.object;
    });
    if (top) return top;
  }
  return nullptr;
}

bool EventSystem::IsPointerOverUI(glm::vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }

GameObject* EventSystem::InteractionTarget(GameObject* hit) const {
  return hit && CanvasGroup::StateOf(*hit).interactable ? hit : nullptr;
}

void EventSystem::ProcessPointer(int pointerId, glm::vec2 screenPosition, bool pressed) {
  // Asked before operator[] creates the record. A new pointer first seen at (300, 200) gets delta
  // 0 rather than a jump from the origin; moving to (304, 203) then gives (4, 3).
  const bool isNew = !_pointers.contains(pointerId);
  Pointer& pointer = _pointers[pointerId];
  PointerEventData& data = pointer.data;
  data.pointerId = pointerId;
  data.delta = isNew ? glm::vec2(0.0f) : screenPosition - data.position;
  data.position = screenPosition;
  GameObject* hit = Raycast(screenPosition);
  data.pointerEnter.Reset(hit);
  GameObject* target = InteractionTarget(hit);
  UpdateHover(pointer, target);
  // Press and release fire on a change against the previous call's state, so the stored flag is
  // updated only after both tests.
  if (pressed && !pointer.pressed) Press(pointer, target);
  if (!pressed && pointer.pressed) Release(pointer, target);
  pointer.pressed = pressed;
  if (pressed) UpdateDrag(pointer);
}

void EventSystem::RemovePointer(int pointerId) {
  auto it = _pointers.find(pointerId);
  if (it == _pointers.end()) return;
  Pointer& pointer = it->second;
  if (pointer.pressed) {
    pointer.data.eligibleForClick = false;
    Release(pointer, nullptr);
  }
  // Must precede the erase, since pointer refers into the map entry.
  UpdateHover(pointer, nullptr);
  _pointers.erase(it);
}

bool EventSystem::IsPointerPressed(int pointerId) const {
  const auto it = _pointers.find(pointerId);
  return it != _pointers.end() && it->second.pressed;
}

// Only the difference between the old and new chains is notified. Moving from A to its sibling B
// under P sends exit to A and enter to B, while P hears nothing.
void EventSystem::UpdateHover(Pointer& pointer, GameObject* target) {
  const std::vector<GameObject*> chain = ChainOf(target);
  const auto inChain = [&](const GameObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
  const std::vector<Ref<GameObject>> previous = pointer.entered;
  pointer.entered.clear();
  for (const Ref<GameObject>& ref : previous)
    if (GameObject* o = ref.Get(); o && !inChain(o))
      SendTo<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
  for (GameObject* o : chain) {
    const bool wasIn = std::find(previous.begin(), previous.end(), o) != previous.end();
    if (!wasIn) SendTo<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
    pointer.entered.emplace_back(o);
  }
}

void EventSystem::Press(Pointer& pointer, GameObject* target) {
  PointerEventData& data = pointer.data;
  data.pressPosition = data.position;
  data.delta = glm::vec2(0.0f);
  data.dragging = false;
  data.useDragThreshold = true;
  data.eligibleForClick = true;
  GameObject* press = FindHandler<IPointerDownHandler>(target);
  // Without a down handler the click handler is remembered instead, so Release can still match it.
  if (!press) press = FindHandler<IPointerClickHandler>(target);
  data.pointerPress.Reset(press);
  data.pointerDrag.Reset(FindHandler<IDragHandler>(target));
  SendTo<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Release(Pointer& pointer, GameObject* target) {
  PointerEventData& data = pointer.data;
  GameObject* press = data.pointerPress.Get();
  SendTo<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // Compares handlers, not hit objects, so press and release may land on different children of one
  // button.
  if (press && data.eligibleForClick && FindHandler<IPointerClickHandler>(target) == press)
    SendTo<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.dragging)
    SendTo<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  // Cleared only now, so the handlers above still see the press and drag objects in the data.
  data.pointerPress.Reset();
  data.pointerDrag.Reset();
  data.dragging = false;
  data.eligibleForClick = false;
}

void EventSystem::UpdateDrag(Pointer& pointer) {
  PointerEventData& data = pointer.data;
  GameObject* drag = data.pointerDrag.Get();
  // Press zeroes the delta, so the call that presses never starts a drag.
  if (!drag || data.delta == glm::vec2(0.0f)) return;
  if (!data.dragging) {
    const glm::vec2 moved = data.position - data.pressPosition;
    // Squared lengths avoid a root. At the default 10, a move of (6, 7) gives 85 < 100 and waits;
    // (6, 8) gives 100 and starts the drag.
    if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < dragThreshold * dragThreshold) return;
    data.dragging = true;
    data.eligibleForClick = false;  // a drag is no click, even on the object that took the press
    SendTo<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  // The drag takes over from a different pressed object, which gets its up now; the reset keeps
  // Release from sending a second one.
  if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
    SendTo<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.pointerPress.Reset();
  }
  // Looked up afresh, because the begin-drag or up handler may have destroyed the object.
  SendTo<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

}  // namespace Engine
