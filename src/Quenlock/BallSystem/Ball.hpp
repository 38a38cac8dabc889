#pragma once
// The player's ball. The physics engine moves it; the ball only corrects that:
// it holds one speed, nudges itself vertically twice a second so it cannot
// stay on a flat path, turns to face its flight, and on every contact damages
// what it hit and cuts into the level's picture; the ball manager plays the
// contact's feedbacks.
//
// Balls are put in play and taken out of it only by the BallManager, which
// uses them again: each time a ball is enabled it starts as a new one.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::BallSystem {

class BallDestructible;

class Ball : public Engine::Component {
 public:
  // Degrees per second about the body's own x, y and z axes (when not facing the flight).
  glm::vec3 bodyRotateSpeed{5.0f, 10.0f, 0.0f};
  bool bodyFaceVelocity = true;  // the whole ball turns its up axis along the flight
  float mainSpeed = 10.0f;       // world units per second the ball is held to
  Engine::Ref<BallDestructible> ballDestructible;
  Engine::Ref<Engine::Rigidbody2D> rb;
  Engine::Ref<Engine::GameObject> body;  // the visual child that spins

  // Keeps the direction, sets the speed to mainSpeed; a ball at rest stays at rest.
  void UpdateVelocity();
  // Adds to the velocity, then caps the speed at mainSpeed (never scales up).
  void AddVelocity(glm::vec2 addedVelocity);
  // A random push of up to 1 unit/s further along the vertical direction the ball already has.
  void AddRandomVelocity();
  // The nudge of play: the vertical push, then a flight closer to straight up
  // or down than kMinSidewaysDegrees is turned out to it (to the side it leans
  // to, a random side when it leans to none), at its speed, so a ball cannot
  // bounce forever in a gap between a wall and the bricks.
  void Nudge();
  static constexpr float kMinSidewaysDegrees = 5.0f;
  // After a paddle contact: velocity = dir + half the current velocity, at mainSpeed.
  void HitPaddle(glm::vec2 dir);
  // Sets the velocity to dir, with no speed correction.
  void Shoot(glm::vec2 dir);
  // Kinematic and still.
  void Stop();
  // Dynamic again; the velocity is not touched.
  void Play();

  glm::vec2 Velocity() const;
  bool IsStopped() const;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnContact(const Engine::Contact2D& contact) override;

 private:
  void FaceVelocity();
  // True when something hittable took the hit.
  bool DamageHittable(Engine::GameObject& other);
  void CutPicture(Engine::GameObject& other);

  float _stuckTimer = 0.0f;
  Engine::RigidbodyType2D _madeBodyType = Engine::RigidbodyType2D::Dynamic;
  glm::quat _madeBodyTurn{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Quenlock::BallSystem
