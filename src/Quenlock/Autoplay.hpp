#pragma once
// A small bot for demos and tests (`quenlock --autoplay`). It plays through the
// same input path as a finger: it touches down on the paddle, drags to start
// the level, then keeps the finger under the ball that will land first, and
// goes for a falling power-up when no ball needs it soon. After a win or a
// loss it logs the game time the level took and the most balls in play, and
// restarts, so the levels follow one another.
//
// It gives way to the player: while the game is paused, and for giveWay
// seconds after the player moves the mouse or presses it, the bot's finger is
// off the screen, so a player (or an input script) can press the buttons.
//
// It lives on an object that survives scene loads and finds the play field's
// pieces again in every scene.
#include <glm/vec2.hpp>
#include <limits>
#include <optional>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/GameState.hpp"

namespace Quenlock::Player {
class Paddle;
}

namespace Quenlock {

class Autoplay : public Engine::Component {
 public:
  float fieldHalfWidth = 4.35f;  // where the walls turn balls back, less a ball's radius
  float startDelay = 0.5f;       // seconds the level waits before the bot's first drag
  float restartDelay = 1.0f;     // seconds between a result and the restart
  float powerUpLead = 1.2f;      // a ball landing later than this leaves time for a power-up
  float aimSpread = 0.55f;       // the most the paddle's centre is off the landing point
  float giveWay = 1.5f;          // seconds the bot keeps off after the player's last use of the pointer

  // Makes the bot's object (kept across scene loads) in the running runtime.
  static Autoplay* Start();

  // The x at which a body at `position` moving at `velocity` under `gravity`
  // (vertical, negative down) crosses the line y = lineY on its way down,
  // bounced between the walls at +-halfWidth; nullopt when it does not come down to it.
  static std::optional<float> LandingX(glm::vec2 position, glm::vec2 velocity, float gravity, float lineY,
                                       float halfWidth, float& seconds);

  void Describe(Engine::Fields& fields) override;
  void OnUpdate() override;

 private:
  void Count();
  void Report(Tessel::Core::GameState result) const;
  void Play(Player::Paddle& paddle);
  float TargetX(const Player::Paddle& paddle);
  float AimOffset(float secondsToLanding);
  void TouchAt(glm::vec2 world);
  void Lift();
  bool PlayerHasPointer();

  Engine::Ref<Player::Paddle> _paddle;
  bool _touching = false;
  float _aimOffset = 0.0f;
  float _lastLanding = 0.0f;
  float _waited = 0.0f;  // seconds in the state seen last
  float _played = 0.0f;  // game seconds of the level in play
  float _sincePlayer = std::numeric_limits<float>::max();  // real seconds since the player had the pointer
  std::optional<glm::vec2> _pointerLeft;                    // where the pointer was after the bot's last look
  std::size_t _peakBalls = 0;
  Tessel::Core::GameState _seenState = Tessel::Core::GameState::None;
};

}  // namespace Quenlock
