#pragma once
// What the benchmarks of the real game share: frame times, the process's
// resident memory, pinning to one core, and the player's moves (a level that
// waits for its drag, the drag that starts it).
#include <sched.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Physics/Physics2D.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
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

// The layers a ball bounces off.
inline std::uint32_t SolidToBalls() {
  const Engine::ProjectSettings& settings = Engine::ProjectSettings::Current();
  const int ball = settings.LayerIndex("Ball");
  std::uint32_t mask = 0;
  for (int other = 0; other < 32; ++other)
    if (other != ball && settings.LayersCollide(ball, other)) mask |= 1u << other;
  return mask;
}

// Tops the balls in play up to `count`, flying every way in the lower field,
// each made where it touches nothing, as balls of play are.
inline void FillBalls(std::size_t count, std::mt19937& random) {
  constexpr float ballRadius = 0.15f;  // a little over the ball's collider
  auto* balls = Quenlock::BallSystem::BallManager::Instance();
  std::uniform_real_distribution<float> x(-4.2f, 4.2f), y(-5.5f, -2.0f), turn(0.0f, 6.2831853f);
  for (int tries = 0; balls->AllBallsInScene().size() < count && tries < 100000; ++tries) {
    const glm::vec2 at(x(random), y(random));
    Engine::Collider2D* touched[1];
    if (Engine::Physics2D::OverlapCircle(at, ballRadius, SolidToBalls(), touched) > 0) continue;
    Quenlock::BallSystem::Ball* ball = balls->SpawnBall({at, 0.0f});
    const float a = turn(random);
    ball->Shoot(ball->mainSpeed * glm::vec2(std::cos(a), std::sin(a)));
  }
}

}  // namespace GameBench
