#pragma once
// Shared by the input tests: a fresh runtime whose input comes from a script
// the test writes, and short makers for input events.
#include <gtest/gtest.h>

#include "Engine/Input/Input.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "TestHost.hpp"

namespace InputTesting {

using Type = Engine::InputEvent::Type;

inline Engine::InputEvent Touch(Type type, std::int64_t touch, float x, float y) {
  Engine::InputEvent e{type};
  e.touch = touch;
  e.position = {x, y};
  return e;
}

inline Engine::InputEvent Mouse(Type type, float x, float y, int button = 0) {
  Engine::InputEvent e{type};
  e.button = button;
  e.position = {x, y};
  return e;
}

inline Engine::InputEvent KeyEvent(Type type, Engine::Key key) {
  Engine::InputEvent e{type};
  e.key = key;
  return e;
}

class InputFixture : public ::testing::Test {
 protected:
  InputFixture() {
    auto backend = std::make_unique<Engine::ScriptedInput>();
    script = backend.get();
    Engine::Input::Current()->SetBackend(std::move(backend));
  }

  // Queues the events and runs one frame, in which they are applied.
  void Frame(std::initializer_list<Engine::InputEvent> events = {}) {
    for (const Engine::InputEvent& e : events) script->Queue(e);
    host.Frames(1);
  }

  Engine::Testing::TestHost host;
  Engine::ScriptedInput* script = nullptr;
};

}  // namespace InputTesting
