/*
 * Puts hand-built events on SDL's own queue and checks which engine events one Poll of the backend
 * turns them into. SetUp empties the queue and fixes the screen at 540 x 960, the size behind most
 * of the expected coordinates. Each test pushes its events and then polls once, so results are
 * compared by index and a dropped event shows as a smaller count.
 */
#include "Engine/Input/SdlInputBackend.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Input/Screen.hpp"

namespace {

using Engine::InputEvent;
using Type = InputEvent::Type;

// Puts made-up platform events on SDL's queue and reads what the backend makes of them.
class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so no test pushes events without
    // a working backend.
    ASSERT_TRUE(backend.IsAvailable()) << SDL_GetError();
    // Removes events already waiting in the queue, which would otherwise shift the indices the
    // tests compare.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Engine::Screen::SetSize(540, 960);
  }

  // SDL_PushEvent copies the event and returns 1 once it is queued, 0 if a filter dropped it and a
  // negative number on an error.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  std::vector<InputEvent> Poll() {
    std::vector<InputEvent> out;
    backend.Poll(out);
    return out;
  }

  // The default for which stands for an ordinary mouse. Passing SDL_TOUCH_MOUSEID marks the event
  // as one SDL made from a touch.
  static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }

  // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
  // not in pixels.
  static SDL_Event TouchFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  static SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
  }

  Engine::SdlInputBackend backend;
};

TEST_F(SdlInput, MouseBecomesScreenPixelsWithYUp) {
  // SDL counts y from the top, so with a height of 960 the three events land at 960 - 60 = 900,
  // 960 - 960 = 0 and 960 - 20 = 940.
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60));
  Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 960));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  motion.motion.y = 20;
  Push(motion);
  const auto events = Poll();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, Type::MouseDown);
  EXPECT_EQ(events[0].button, 0);
  EXPECT_EQ(events[0].position, glm::vec2(100, 900));
  EXPECT_EQ(events[1].type, Type::MouseUp);
  // SDL's number for the right button is 3, while the engine calls it 1, so the number has to be
  // translated and not just shifted by one.
  EXPECT_EQ(events[1].button, 1);
  EXPECT_EQ(events[1].position, glm::vec2(0, 0));
  EXPECT_EQ(events[2].type, Type::MouseMove);
  EXPECT_EQ(events[2].position, glm::vec2(10, 940));
}

TEST_F(SdlInput, TouchesAreFingersAndTheirMouseEchoesAreDropped) {
  Push(TouchFinger(SDL_FINGERDOWN, 4, 0.25f, 0.75f));
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 135, 720, SDL_TOUCH_MOUSEID));
  Push(TouchFinger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  Push(TouchFinger(SDL_FINGERMOTION, 4, 0.5f, 1.0f));
  Push(TouchFinger(SDL_FINGERUP, 9, 0.0f, 0.0f, SDL_MOUSE_TOUCHID));  // a touch made up from the mouse
  Push(TouchFinger(SDL_FINGERUP, 4, 0.5f, 1.0f));
  const auto events = Poll();
  // Two of the six events are dropped: the mouse press that echoes the touch, and the touch made
  // up from the mouse.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, Type::TouchDown);
  EXPECT_EQ(events[0].touch, 4);
  // 0.25 of 540 is 135 across, and 0.75 of 960 is 720 from the top, which is 240 from the bottom.
  EXPECT_EQ(events[0].position, glm::vec2(135, 240));
  EXPECT_EQ(events[1].touch, 5);
  EXPECT_EQ(events[2].type, Type::TouchMove);
  EXPECT_EQ(events[2].position, glm::vec2(270, 0));
  EXPECT_EQ(events[3].type, Type::TouchUp);
  EXPECT_EQ(events[3].touch, 4);
}

// A resize earlier in the same poll already moves the bars for the clicks after it.
TEST_F(SdlInput, PointerEventsAfterAResizeMapThroughTheNewBars) {
  // Stands in for the window code: when the poll reaches the size change, this sets a 394 x 700
  // screen in a 900 x 700 window, with bars of 253 at both sides.
  Engine::Screen::SetPlacementRefresh([] {
    Engine::Screen::SetSize(394, 700);
    Engine::Screen::SetWindowPlacement({{900.0f, 700.0f}, {253.0f, 0.0f}, 1.0f});
  });
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 450, 600));
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  Push(resized);
  Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 450, 600));
  const auto events = Poll();
  // The Screen settings are static and outlive the test, so they are put back before the first
  // ASSERT could leave early.
  Engine::Screen::SetPlacementRefresh(nullptr);
  Engine::Screen::SetSize(540, 960);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].position, glm::vec2(450, 360));  // before: the window was the screen
  // 450 - 253 = 197 across, past the left bar, and 700 - 600 = 100 from the bottom.
  EXPECT_EQ(events[1].position, glm::vec2(197, 100));
}

TEST_F(SdlInput, KeysWithoutRepeatsFocusAndQuit) {
  Push(KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT));
  Push(KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, 1));
  Push(KeyEvent(SDL_KEYDOWN, SDLK_s));
  Push(KeyEvent(SDL_KEYUP, SDLK_7));
  Push(KeyEvent(SDL_KEYDOWN, SDLK_F13));  // not a key the game reads
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Push(focus);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  const auto events = Poll();
  // Eight events went in. The repeated Shift and F13 are dropped, and the rest keep their order.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].key, Engine::Key::LeftShift);
  EXPECT_EQ(events[1].key, Engine::Key::S);
  EXPECT_EQ(events[2].type, Type::KeyUp);
  EXPECT_EQ(events[2].key, Engine::Key::Digit7);
  EXPECT_EQ(events[3].type, Type::FocusLost);
  EXPECT_EQ(events[4].type, Type::FocusGained);
  EXPECT_EQ(events[5].type, Type::Quit);
}

// The press comes from the back key and the release from Escape, and both must name the same
// engine key.
TEST_F(SdlInput, ThePhonesBackKeyIsEscape) {
  Push(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK));
  Push(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
  const auto events = Poll();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].key, Engine::Key::Escape);
  EXPECT_EQ(events[1].key, Engine::Key::Escape);
}

}  // namespace
