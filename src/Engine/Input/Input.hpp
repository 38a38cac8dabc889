#pragma once
// The input service (system order 100). At the start of every frame it takes
// the events of its backend (the window's event queue, or a script in headless
// runs and tests) and applies them in order:
//  - keys: held, and went down / up this frame;
//  - the primary pointer: buttons held, down / up this frame, and its position;
//    the mouse drives it, and so does the first finger of a touch screen;
//  - fingers: every touch is a finger, and so is the mouse's primary button.
//    OnFingerDown and OnFingerUp are raised as the events are applied, before
//    any start pass or physics step of the frame; an up event is raised while
//    the finger is still listed and it is gone afterwards;
//  - focus lost / gained reach Runtime::NotifyFocusChanged, quit Application::Quit.
// Screen positions are pixels with y up from the bottom-left.
//
// The static accessors read the running runtime's service; with none they
// answer "nothing pressed".
#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Event.hpp"
#include "Engine/Input/Finger.hpp"
#include "Engine/Input/InputBackend.hpp"
#include "Engine/Input/Key.hpp"
#include "Engine/Scene/RuntimeSystem.hpp"

namespace Engine {

class Runtime;

class Input : public RuntimeSystem {
 public:
  static constexpr int ButtonCount = 3;  // primary, secondary, middle
  using OverUIHook = std::function<bool(glm::vec2 screenPosition)>;

  // Headless runtimes start with an empty script (ScriptedInput), windowed ones
  // with the window's event queue (SdlInputBackend).
  explicit Input(Runtime& runtime);
  ~Input() override;

  static Input* Current();

  static bool GetKey(Key key);      // held now
  static bool GetKeyDown(Key key);  // went down this frame
  static bool GetKeyUp(Key key);    // went up this frame
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 MousePosition();
  // The fingers on the screen now, oldest first.
  static std::vector<Finger> Fingers();
  // The finger with that id while it is on the screen; none after it lifted.
  static std::optional<Finger> FindFinger(int id);

  // Raised for every finger that touches down / lifts. Cleared whenever an
  // Input service is made or ends, so no subscriber outlives a runtime.
  inline static Event<const Finger&> OnFingerDown;
  inline static Event<const Finger&> OnFingerUp;

  // "Is this screen point over the UI": the UI toolkit installs it; without it
  // nothing is over the UI. Read when a finger touches down and when it moves.
  static void SetOverUIHook(OverUIHook hook);

  void SetBackend(std::unique_ptr<InputBackend> backend);
  // Hands the backend over (to wrap it, as a recorder does); none is left.
  std::unique_ptr<InputBackend> ReleaseBackend() { return std::move(_backend); }
  InputBackend* Backend() const { return _backend.get(); }
  // Applies one event now, as if the backend had reported it.
  void Apply(const InputEvent& event);

  void BeginFrame() override;

 private:
  struct TrackedFinger {
    Finger finger;
    bool fromMouse;
    std::int64_t touch;
  };

  void ApplyTouch(const InputEvent& event);
  void ApplyMouse(const InputEvent& event);
  void ApplyKey(Key key, bool down);
  void SetButton(int button, bool down);
  void FingerDown(bool fromMouse, std::int64_t touch, glm::vec2 position);
  void FingerMove(TrackedFinger& tracked, glm::vec2 position);
  void FingerUp(bool fromMouse, std::int64_t touch, std::optional<glm::vec2> position);
  TrackedFinger* Find(bool fromMouse, std::int64_t touch);
  bool IsOverUI(glm::vec2 position) const;

  Runtime& _runtime;
  std::unique_ptr<InputBackend> _backend;
  std::vector<InputEvent> _pending;
  OverUIHook _overUI;

  std::bitset<KeyCount> _keysHeld, _keysDown, _keysUp;
  std::bitset<ButtonCount> _buttonsHeld, _buttonsDown, _buttonsUp;
  glm::vec2 _pointerPosition{0.0f};
  std::optional<std::int64_t> _pointerTouch;  // the touch that drives the pointer

  std::vector<TrackedFinger> _fingers;
  int _nextFingerId = 1;
};

}  // namespace Engine
