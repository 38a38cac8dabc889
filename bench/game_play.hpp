#pragma once
// What the benchmarks of the real game share: frame times, the process's
// resident memory, pinning to one core, and the player's moves (a level that
// waits for its drag, the drag that starts it).
#include <sched.h>

#include <chrono>
#include <fstream>
#include <string>

#include "Engine/Input/Input.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Quenlock/Player/Paddle.hpp"
#include "Tessel/Core/GameManager.hpp"

namespace GameBench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

template <typename Run>
double MillisecondsOf(Run run) {
  const auto start = Clock::now();
  run();
  return Milliseconds(Clock::now() - start);
}

// A line of /proc/self/status in megabytes: "VmRSS:" now, "VmHWM:" the peak.
inline double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      double kilobytes = 0.0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0.0;
}
inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
inline double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

// While it lives, this thread and every thread and process it starts run on
// the one core it was on, as under `taskset -c N`: the figure a phone's single
// slow core gives, without the other cores preparing anything in parallel.
class PinnedToOneCore {
 public:
  explicit PinnedToOneCore(bool pin) {
    if (!pin || sched_getaffinity(0, sizeof _before, &_before) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    _pinned = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  ~PinnedToOneCore() {
    if (_pinned) sched_setaffinity(0, sizeof _before, &_before);
  }
  PinnedToOneCore(const PinnedToOneCore&) = delete;
  PinnedToOneCore& operator=(const PinnedToOneCore&) = delete;

 private:
  cpu_set_t _before{};
  bool _pinned = false;
};

// The level `number` (0: any) is made and waits for the player's drag.
inline bool LevelWaiting(int number = 0) {
  const Quenlock::Core::LevelManager* levels = Quenlock::Core::LevelManager::Instance();
  const Tessel::Core::GameManager* game = Tessel::Core::GameManager::Instance();
  return levels && levels->CurrentLevel() &&
         (number == 0 || levels->CurrentLevel()->GameObject().Name() == "Level" + std::to_string(number)) && game &&
         game->CurrentState() == Tessel::Core::GameState::PreGame;
}

inline bool InPlay() {
  const Tessel::Core::GameManager* game = Tessel::Core::GameManager::Instance();
  return game && game->CurrentState() == Tessel::Core::GameState::InGame;
}

inline void Touch(Engine::InputEvent::Type type, glm::vec3 world) {
  const glm::vec3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
  Engine::InputEvent event{type};
  event.touch = 1;
  event.position = {screen.x, screen.y};
  Engine::Input::Current()->Apply(event);
}

// A finger on the paddle drags it a little, which starts the level, and lifts.
inline void StartByDrag(Engine::Runtime& runtime) {
  const glm::vec3 paddle = runtime.FindFirst<Quenlock::Player::Paddle>()->Transform().Position();
  Touch(Engine::InputEvent::Type::TouchDown, paddle);
  runtime.Frame();
  Touch(Engine::InputEvent::Type::TouchMove, paddle + glm::vec3(0.5f, 0.0f, 0.0f));
  for (int i = 0; i < 10 && !InPlay(); ++i) runtime.Frame();
  Touch(Engine::InputEvent::Type::TouchUp, paddle + glm::vec3(0.5f, 0.0f, 0.0f));
}

}  // namespace GameBench
