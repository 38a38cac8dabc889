/*
 * Each frame OnUpdate follows the game state, yields to the player or else steers the paddle by
 * sending synthetic touch events. Play picks an x through TargetX, which predicts landings with
 * LandingX, and TouchAt turns it into a touch-down or a move. The _touching flag pairs these with
 * Lift, so a finger put down is lifted before a new one starts. _pointerLeft tells the bot's own
 * pointer movement from the player's.
 */
#include "Quenlock/Autoplay.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <limits>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Random.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/Player/Paddle.hpp"
#include "Quenlock/PowerUpSystem/PowerUp.hpp"
#include "Tessel/Core/GameManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Autoplay, "Quenlock.Autoplay", 0)

namespace Quenlock {

namespace {
constexpr std::int64_t kTouch = 7001;  // the bot's own touch id
using Tessel::Core::GameState;

// Folds x into [-halfWidth, halfWidth] as bounces between two walls do.
float Fold(float x, float halfWidth) {
  // One full trip there and back is four half widths. With halfWidth 4, x = 5 gives u = 9, past
  // the far wall at 8, so it folds to 12 - 9 = 3, one unit back from the wall.
  const float span = 4.0f * halfWidth;
  float u = std::fmod(x + halfWidth, span);
  // fmod keeps the sign of its first operand, so positions beyond the left wall need shifting into
  // range.
  if (u < 0.0f) u += span;
  return u <= 2.0f * halfWidth ? u - halfWidth : 3.0f * halfWidth - u;
}
}  // namespace

Autoplay* Autoplay::Start() {
  Engine::GameObject* object = Engine::GameObject::Create("Autoplay");
  Engine::Runtime::Get().DontDestroyOnLoad(*object);
  return object->AddComponent<Autoplay>();
}

void Autoplay::Describe(Engine::Fields& fields) {
  fields.Field("fieldHalfWidth", fieldHalfWidth);
  fields.Field("startDelay", startDelay);
  fields.Field("restartDelay", restartDelay);
  fields.Field("powerUpLead", powerUpLead);
  fields.Field("aimSpread", aimSpread);
  fields.Field("giveWay", giveWay);
}

// Walls are ignored while solving for the time, as a bounce changes only x, and Fold puts them
// back at the end. With gravity -10, no vertical speed and a height of 5 above the line, the roots
// are 1 and -1, so t is 1 second. The output seconds is written only when a landing is found.
std::optional<float> Autoplay::LandingX(glm::vec2 position, glm::vec2 velocity, float gravity, float lineY,
                                        float halfWidth, float& seconds) {
  // y(t) = y + vy t + g t^2 / 2 = lineY, the later root (on the way down).
  const float a = 0.5f * gravity, b = velocity.y, c = position.y - lineY;
  float t = 0.0f;
  // Without gravity the path is straight and the quadratic would divide by zero; a ball moving
  // level or up then has no landing.
  if (std::abs(a) < 1e-6f) {
    if (b >= 0.0f) return std::nullopt;
    t = -c / b;
  } else {
    const float disc = b * b - 4.0f * a * c;
    // No real root: under downward gravity the top of the path stays below the line.
    if (disc < 0.0f) return std::nullopt;
    const float root = std::sqrt(disc);
    // A negative a swaps which root is larger, so both are computed and the later one taken.
    t = std::max((-b - root) / (2.0f * a), (-b + root) / (2.0f * a));
  }
  if (t < 0.0f) return std::nullopt;
  seconds = t;
  return Fold(position.x + velocity.x * t, halfWidth);
}

void Autoplay::OnUpdate() {
  auto* gameManager = Tessel::Core::GameManager::Instance();
  if (!_paddle) {
    Lift();  // the finger of the last scene
    _paddle = Engine::Runtime::Get().FindFirst<Player::Paddle>();
    _waited = 0.0f;
  }
  if (!gameManager || !_paddle) return;
  const GameState state = gameManager->CurrentState();
  if (state != _seenState) {
    // This block runs once per state change, so a result is logged once, and the totals are
    // cleared only when the next level waits to start.
    if (state == GameState::Win || state == GameState::Lose) Report(state);
    if (state == GameState::PreGame) _played = 0.0f, _peakBalls = 0;
    _seenState = state;
    _waited = 0.0f;
  }
  if (state == GameState::InGame) Count();
  // PlayerHasPointer stands first because it also refreshes _pointerLeft; behind IsPaused it would
  // be skipped during a pause, and the pointer's travel would show up as a move afterwards.
  if (PlayerHasPointer() || gameManager->IsPaused()) {
    Lift();
    _sincePlayer = 0.0f;
  }
  // Unscaled time keeps these waits running whatever the time scale is, while Count uses scaled
  // time for the level's length.
  _waited += Engine::Time::UnscaledDeltaTime();
  _sincePlayer += Engine::Time::UnscaledDeltaTime();
  switch (state) {
    case GameState::PreGame:
    case GameState::InGame:
      // _sincePlayer starts at the largest float, so the bot need not sit out giveWay before its
      // first touch.
      if (_waited >= startDelay && _sincePlayer >= giveWay) Play(*_paddle);
      break;
    case GameState::Win:
    case GameState::Lose:
      Lift();
      // The result state can last several frames after the request, so IsRestarting keeps it from
      // being repeated.
      if (_waited >= restartDelay && !gameManager->IsRestarting()) gameManager->RestartGame();
      break;
    case GameState::None:
      break;
  }
}

void Autoplay::Count() {
  _played += Engine::Time::DeltaTime();
  if (const auto* balls = BallSystem::BallManager::Instance())
    _peakBalls = std::max(_peakBalls, balls->AllBallsInScene().size());
}

void Autoplay::Report(GameState result) const {
  char line[96];
  std::snprintf(line, sizeof line, "Autoplay: %s after %.2f s, %zu balls at most",
                result == GameState::Win ? "Win" : "Lose", _played, _peakBalls);
  Engine::Debug::Log(line);
}

void Autoplay::Play(Player::Paddle& paddle) {
  const glm::vec3 at = paddle.Transform().Position();
  // The first call only puts the finger down; dragging begins with the next one.
  if (!_touching) {
    TouchAt({at.x, at.y});  // touch down on the paddle: the finger's x is then the paddle's target
    return;
  }
  float target = TargetX(paddle);
  // A drag long enough to start the level.
  if (Tessel::Core::GameManager::Instance()->CurrentState() == GameState::PreGame) target = at.x + 0.5f;
  TouchAt({target, at.y});
}

// The choice falls in this order: a ball landing within powerUpLead, the power-up nearest above
// the paddle, a ball landing later, the x of the lowest ball, and the paddle's own x when nothing
// is above it.
float Autoplay::TargetX(const Player::Paddle& paddle) {
  const glm::vec3 at = paddle.Transform().Position();
  const auto* balls = BallSystem::BallManager::Instance();
  const float gravity = Engine::PhysicsWorld::Current() ? Engine::PhysicsWorld::Current()->Gravity().y : 0.0f;
  constexpr float kNever = std::numeric_limits<float>::infinity();
  float soonest = kNever, landing = at.x;
  float lowest = kNever, underLowest = at.x;
  if (balls)
    for (const BallSystem::Ball* ball : balls->AllBallsInScene()) {
      const glm::vec3 p = ball->Transform().Position();
      if (p.y < at.y) continue;  // already past the paddle
      // Noted before the prediction, so a ball with no landing, such as one at rest, can still be
      // followed.
      if (p.y < lowest) {
        lowest = p.y;
        underLowest = p.x;
      }
      float seconds = 0.0f;
      // Balls may scale gravity differently, so each is predicted with its own value.
      const float g = gravity * (ball->rb ? ball->rb->GravityScale() : 0.0f);
      const std::optional<float> x = LandingX(p, ball->Velocity(), g, at.y, fieldHalfWidth, seconds);
      if (x && seconds < soonest) {
        soonest = seconds;
        landing = *x;
      }
    }
  // With no landing found soonest is infinite, which fails this test and leads on to the
  // power-ups.
  if (soonest < powerUpLead) return landing + AimOffset(soonest);
  float nearest = kNever;
  float powerUpX = 0.0f;
  for (const PowerUpSystem::PowerUp* powerUp : Engine::Runtime::Get().FindAll<PowerUpSystem::PowerUp>()) {
    const glm::vec3 p = powerUp->Transform().Position();
    if (p.y < at.y || p.y - at.y >= nearest) continue;
    nearest = p.y - at.y;
    powerUpX = p.x;
  }
  if (nearest < kNever) return powerUpX;
  return soonest < kNever ? landing + AimOffset(soonest) : underLowest;
}

// While one ball falls the time shrinks each frame and the offset holds, which keeps the paddle
// steady. If it goes from 0.05 to 1.4 seconds after a bounce, that exceeds 0.15 and a new offset
// is drawn. The 0.1 margin absorbs small changes in the prediction.
float Autoplay::AimOffset(float secondsToLanding) {
  // A new approach (the soonest landing moved further away) takes a new offset:
  // the paddle's rounded top then sends the ball off at a new angle.
  if (secondsToLanding > _lastLanding + 0.1f) _aimOffset = Engine::Random::Range(-aimSpread, aimSpread);
  _lastLanding = secondsToLanding;
  return _aimOffset;
}

void Autoplay::TouchAt(glm::vec2 world) {
  Engine::Input* input = Engine::Input::Current();
  const Engine::Camera* camera = Engine::Camera::Main();
  // Returning before _touching is set means the next successful call still sends a touch-down, not
  // a move without one.
  if (!input || !camera) return;
  const glm::vec3 screen = camera->WorldToScreenPoint({world, 0.0f});
  Engine::InputEvent event;
  event.type = _touching ? Engine::InputEvent::Type::TouchMove : Engine::InputEvent::Type::TouchDown;
  event.touch = kTouch;
  event.position = {screen.x, screen.y};
  input->Apply(event);
  _touching = true;
  _pointerLeft = Engine::Input::MousePosition();  // where a touch that drives the pointer put it
}

// The pointer moved where the bot did not put it, or its button is down while
// the bot is not touching: the player has the mouse.
bool Autoplay::PlayerHasPointer() {
  // The first look has nothing to compare with and reports no move. The button counts only while
  // the bot is not touching, since its own touch may hold that button down.
  const glm::vec2 pointer = Engine::Input::MousePosition();
  const bool moved = _pointerLeft && pointer != *_pointerLeft;
  _pointerLeft = pointer;
  return moved || (!_touching && Engine::Input::GetMouseButton(0));
}

void Autoplay::Lift() {
  if (!_touching) return;
  // Cleared even when there is no input to tell, so the next TouchAt starts a fresh touch.
  _touching = false;
  if (Engine::Input* input = Engine::Input::Current()) {
    Engine::InputEvent event;
    event.type = Engine::InputEvent::Type::TouchUp;
    event.touch = kTouch;
    event.hasPosition = false;
    input->Apply(event);
  }
}

}  // namespace Quenlock
