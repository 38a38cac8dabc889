/*
 * Drains SDL's event queue and translates what it finds into the engine's input events. Poll
 * passes each SDL event to Translate, which picks a converter by type; an empty optional means the
 * event is dropped. Mouse and touch positions go through Screen's current placement at the moment
 * of translation, so the order in which events are handled matters when the window is resized. The
 * constructor's result in _started decides whether polling and shutdown do anything.
 */
#include "Engine/Input/SdlInputBackend.hpp"

#include <SDL.h>

#include <optional>
#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Input/Screen.hpp"

namespace Engine {
namespace {

using Type = InputEvent::Type;

// Mouse coordinates are window points, y down; the screen may sit inside bars.
glm::vec2 FromWindow(int x, int y) { return Screen::FromWindow({float(x), float(y)}); }

// Touch coordinates are 0..1 across the whole window, y down.
glm::vec2 FromTouch(float x, float y) { return Screen::FromWindowFraction({x, y}); }

// SDL numbers the middle button before the right one, so the index cannot be had by subtracting
// one. Other buttons give no index, and their events are dropped.
std::optional<int> ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

Key KeyOf(SDL_Keycode code) {
  // SDL's letter and digit codes are consecutive, and so are A to Z and Digit0 to Digit9 in Key,
  // so an offset is enough: SDLK_c is SDLK_a + 2 and gives Key::C. Reordering those enum members
  // would break this.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(int(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(int(Key::Digit0) + (code - SDLK_0));
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back key means what Escape means on a desktop
      return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::Unknown;
  }
}

std::optional<InputEvent> FromMouseButton(const SDL_MouseButtonEvent& e) {
  const std::optional<int> button = ButtonIndex(e.button);
  // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch. The finger event arrives on
  // its own, so letting this one through would report the same touch twice.
  if (e.which == SDL_TOUCH_MOUSEID || !button) return std::nullopt;
  InputEvent out{e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp};
  out.button = *button;
  out.position = FromWindow(e.x, e.y);
  return out;
}

std::optional<InputEvent> FromTouch(const SDL_TouchFingerEvent& e) {
  // The reverse case: a finger event that SDL made from the mouse, which is already reported as a
  // mouse event.
  if (e.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  const Type type = e.type == SDL_FINGERDOWN ? Type::TouchDown
                    : e.type == SDL_FINGERUP ? Type::TouchUp
                                             : Type::TouchMove;
  InputEvent out{type};
  out.touch = static_cast<std::int64_t>(e.fingerId);
  out.position = FromTouch(e.x, e.y);
  return out;
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& e) {
  const Key key = KeyOf(e.keysym.sym);
  // A held key sends repeated SDL_KEYDOWN events; dropping them leaves one KeyDown per press. Keys
  // without a Key value are dropped here too, so Unknown is not reported.
  if (e.repeat || key == Key::Unknown) return std::nullopt;
  InputEvent out{e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp};
  out.key = key;
  return out;
}

std::optional<InputEvent> FromWindowEvent(const SDL_WindowEvent& e) {
  // A size change refreshes the placement but yields no input event. It has to happen during
  // translation: a click queued after the resize is translated next and needs the new origin and
  // scale.
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::RefreshPlacement();  // before the events after it map
  if (e.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Type::FocusLost};
  if (e.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{Type::FocusGained};
  return std::nullopt;
}

std::optional<InputEvent> Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FromMouseButton(e.button);
    case SDL_MOUSEMOTION: {
      // Motion needs the same filter as the buttons, or a dragging finger would move the mouse as
      // well.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      InputEvent out{Type::MouseMove};
      out.position = FromWindow(e.motion.x, e.motion.y);
      return out;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FromTouch(e.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FromKey(e.key);
    case SDL_WINDOWEVENT: return FromWindowEvent(e.window);
    case SDL_QUIT: return InputEvent{Type::Quit};
    default: return std::nullopt;
  }
}

}  // namespace

SdlInputBackend::SdlInputBackend() {
  _started = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  // A failure is logged and leaves the object usable: Poll then adds nothing.
  if (!_started) Debug::LogError(std::string("Input events unavailable: ") + SDL_GetError());
}

SdlInputBackend::~SdlInputBackend() {
  // SDL counts the starts of a subsystem, so a quit without a successful start would take away
  // another user's count.
  if (_started) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInputBackend::Poll(std::vector<InputEvent>& out) {
  if (!_started) return;
  SDL_Event event;
  // Runs until the queue is empty, so the events that Translate drops are removed from it as well.
  while (SDL_PollEvent(&event))
    if (std::optional<InputEvent> translated = Translate(event)) out.push_back(*translated);
}

}  // namespace Engine
