/*
 * Turns backend events into state that the static accessors read from the current service.
 * BeginFrame clears the down and up flags, polls the backend and passes each event to Apply, which
 * routes it to touch, mouse or key handling, or on to the runtime or application. Touches and the
 * mouse's primary button share one finger list and the same finger methods. Finger subscribers run
 * in the middle of applying an event, so the list is kept usable for lookups during their calls.
 */
#include "Engine/Input/Input.hpp"

#include <algorithm>

#include "Engine/Core/Application.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/Input/SdlInputBackend.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {
namespace {

Input* g_current = nullptr;

[[maybe_unused]] const bool registered =
    RegisterSystem(100, [](Runtime& runtime) { return std::make_unique<Input>(runtime); });

// Bitset indexing with brackets is unchecked, so keys and buttons from outside pass these tests
// before Bit is used.
bool ValidKey(Key key) { return key != Key::Unknown && static_cast<int>(key) < KeyCount; }
bool ValidButton(int button) { return button >= 0 && button < Input::ButtonCount; }
std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }
std::size_t Bit(int button) { return static_cast<std::size_t>(button); }

}  // namespace

Input::Input(Runtime& runtime) : _runtime(runtime) {
  if (runtime.Options().headless) _backend = std::make_unique<ScriptedInput>();
  else _backend = std::make_unique<SdlInputBackend>();
  OnFingerDown.Clear();
  OnFingerUp.Clear();
  g_current = this;
}

Input::~Input() {
  OnFingerDown.Clear();
  OnFingerUp.Clear();
  // Only the current service clears the pointer; if a newer one has replaced it, the accessors
  // keep reading that one.
  if (g_current == this) g_current = nullptr;
}

Input* Input::Current() { return g_current; }

bool Input::GetKey(Key key) { return g_current && ValidKey(key) && g_current->_keysHeld[Bit(key)]; }
bool Input::GetKeyDown(Key key) { return g_current && ValidKey(key) && g_current->_keysDown[Bit(key)]; }
bool Input::GetKeyUp(Key key) { return g_current && ValidKey(key) && g_current->_keysUp[Bit(key)]; }

bool Input::GetMouseButton(int button) {
  return g_current && ValidButton(button) && g_current->_buttonsHeld[Bit(button)];
}
bool Input::GetMouseButtonDown(int button) {
  return g_current && ValidButton(button) && g_current->_buttonsDown[Bit(button)];
}
bool Input::GetMouseButtonUp(int button) {
  return g_current && ValidButton(button) && g_current->_buttonsUp[Bit(button)];
}

glm::vec2 Input::MousePosition() { return g_current ? g_current->_pointerPosition : glm::vec2(0.0f); }

std::vector<Finger> Input::Fingers() {
  std::vector<Finger> out;
  if (!g_current) return out;
  for (const TrackedFinger& tracked : g_current->_fingers) out.push_back(tracked.finger);
  return out;
}

std::optional<Finger> Input::FindFinger(int id) {
  if (!g_current) return std::nullopt;
  for (const TrackedFinger& tracked : g_current->_fingers)
    if (tracked.finger.Id == id) return tracked.finger;
  return std::nullopt;
}

void Input::SetOverUIHook(OverUIHook hook) {
  if (g_current) g_current->_overUI = std::move(hook);
}

void Input::SetBackend(std::unique_ptr<InputBackend> backend) { _backend = std::move(backend); }

void Input::BeginFrame() {
  // The down and up flags last one frame, while the held flags carry over. They are cleared before
  // the backend test, so they do not stick when there is no backend.
  _keysDown.reset();
  _keysUp.reset();
  _buttonsDown.reset();
  _buttonsUp.reset();
  if (!_backend) return;
  // Poll appends, so events left from the last frame would be applied twice.
  _pending.clear();
  _backend->Poll(_pending);
  for (const InputEvent& event : _pending) Apply(event);
}

void Input::Apply(const InputEvent& event) {
  using T = InputEvent::Type;
  switch (event.type) {
    case T::TouchDown:
    case T::TouchMove:
    case T::TouchUp: ApplyTouch(event); break;
    case T::MouseDown:
    case T::MouseMove:
    case T::MouseUp: ApplyMouse(event); break;
    case T::KeyDown: ApplyKey(event.key, true); break;
    case T::KeyUp: ApplyKey(event.key, false); break;
    case T::FocusLost: _runtime.NotifyFocusChanged(false); break;
    case T::FocusGained: _runtime.NotifyFocusChanged(true); break;
    case T::Quit: Application::Quit(); break;
  }
}

// The first touch while no other drives the pointer becomes the primary pointer.
void Input::ApplyTouch(const InputEvent& event) {
  using T = InputEvent::Type;
  // False while no touch drives the pointer, since an empty optional equals no touch id.
  const bool drivesPointer = _pointerTouch == event.touch;
  if (event.type == T::TouchDown) {
    if (Find(false, event.touch)) return;  // already down
    // If touch 7 drives the pointer and touch 8 lands, 8 is only a finger. When 7 lifts, 8 does
    // not take over; the next new touch does.
    if (!_pointerTouch) {
      _pointerTouch = event.touch;
      _pointerPosition = event.position;
      SetButton(0, true);
    }
    FingerDown(false, event.touch, event.position);
  } else if (event.type == T::TouchMove) {
    if (drivesPointer) _pointerPosition = event.position;
    if (TrackedFinger* tracked = Find(false, event.touch)) FingerMove(*tracked, event.position);
  } else {
    if (drivesPointer) {
      if (event.hasPosition) _pointerPosition = event.position;
      _pointerTouch.reset();
      // The button is released before the finger is lifted, so OnFingerUp subscribers already see
      // it as up.
      SetButton(0, false);
    }
    FingerUp(false, event.touch, event.hasPosition ? std::optional(event.position) : std::nullopt);
  }
}

// The mouse moves the pointer; its primary button is also a finger.
void Input::ApplyMouse(const InputEvent& event) {
  using T = InputEvent::Type;
  // A button event without a position acts where the pointer last was.
  if (event.hasPosition) _pointerPosition = event.position;
  if (event.type == T::MouseMove) {
    if (TrackedFinger* tracked = Find(true, 0)) FingerMove(*tracked, _pointerPosition);
    return;
  }
  const bool down = event.type == T::MouseDown;
  // A press while held or a release while up is dropped, so it sets no flag and adds no finger.
  if (!ValidButton(event.button) || _buttonsHeld[Bit(event.button)] == down) return;
  SetButton(event.button, down);
  if (event.button != 0) return;
  if (down) FingerDown(true, 0, _pointerPosition);
  else FingerUp(true, 0, _pointerPosition);
}

// A key pressed and released within one frame ends up not held, with both its down and up flags
// set.
void Input::ApplyKey(Key key, bool down) {
  if (!ValidKey(key) || _keysHeld[Bit(key)] == down) return;  // repeats change nothing
  _keysHeld[Bit(key)] = down;
  (down ? _keysDown : _keysUp)[Bit(key)] = true;
}

void Input::SetButton(int button, bool down) {
  _buttonsHeld[Bit(button)] = down;
  (down ? _buttonsDown : _buttonsUp)[Bit(button)] = true;
}

void Input::FingerDown(bool fromMouse, std::int64_t touch, glm::vec2 position) {
  Finger finger;
  finger.Id = _nextFingerId++;
  finger.StartScreenPosition = finger.ScreenPosition = position;
  finger.StartedOverUI = finger.IsOverUI = IsOverUI(position);
  finger.IsMouse = fromMouse;
  // Listed before the event is raised, so a subscriber can already find it by id. The event passes
  // the local copy, which stays valid if the list grows meanwhile.
  _fingers.push_back({finger, fromMouse, touch});
  OnFingerDown.Invoke(finger);
}

void Input::FingerMove(TrackedFinger& tracked, glm::vec2 position) {
  tracked.finger.ScreenPosition = position;
  tracked.finger.IsOverUI = IsOverUI(position);
}

void Input::FingerUp(bool fromMouse, std::int64_t touch, std::optional<glm::vec2> position) {
  TrackedFinger* tracked = Find(fromMouse, touch);
  if (!tracked) return;
  // The final position and UI state are stored first, so OnFingerUp reports where the finger
  // lifted; without a position the last known values stand.
  if (position) FingerMove(*tracked, *position);
  const Finger finger = tracked->finger;  // subscribers may look the list up meanwhile
  OnFingerUp.Invoke(finger);
  // Erased by id, not through tracked: a subscriber that applies more events can shift the list
  // and leave that pointer stale.
  std::erase_if(_fingers, [&](const TrackedFinger& t) { return t.finger.Id == finger.Id; });
}

Input::TrackedFinger* Input::Find(bool fromMouse, std::int64_t touch) {
  // The mouse has a single finger, so its touch id is ignored; the fromMouse test keeps it apart
  // from a touch whose id is also 0.
  for (TrackedFinger& tracked : _fingers)
    if (tracked.fromMouse == fromMouse && (fromMouse || tracked.touch == touch)) return &tracked;
  return nullptr;
}

// Calling an empty std::function throws, so the hook is tested first.
bool Input::IsOverUI(glm::vec2 position) const { return _overUI && _overUI(position); }

}  // namespace Engine
