/*
 * Steers a physics body by rewriting its velocity at set moments: after each contact, after a
 * paddle hit and at each timed nudge. Between those the simulation has it to itself. OnCreate
 * records the body type and visual rotation that OnEnable later restores, so a reused ball does
 * not inherit the state it left play with. Stop makes the body kinematic, which also suspends the
 * timer and turning in OnUpdate until Play.
 */
#include "Quenlock/BallSystem/Ball.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Random.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Physics/Contact2D.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/BallDestructible.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/BallSystem/IHittable.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BallSystem::Ball, "Quenlock.BallSystem.Ball", 0)

namespace Quenlock::BallSystem {

namespace {
constexpr float kTinySpeed = 0.00001f;
constexpr float kNudgeSeconds = 0.5f;
}  // namespace

void Ball::Describe(Engine::Fields& fields) {
  fields.Field("bodyRotateSpeed", bodyRotateSpeed);
  fields.Field("bodyFaceVelocity", bodyFaceVelocity);
  fields.Field("mainSpeed", mainSpeed, Engine::Range::AtLeast(0));
  fields.Field("ballDestructible", ballDestructible);
  fields.Field("rb", rb);
  fields.Field("body", body);
}

void Ball::OnCreate() {
  // References already set are kept; the searches only fill in empty ones.
  if (!rb) rb = GetComponent<Engine::Rigidbody2D>();
  if (!ballDestructible) ballDestructible = GameObject().GetComponentInChildren<BallDestructible>(true);
  // Must be read before anything calls Stop, or OnEnable would bring the ball back kinematic.
  if (rb) _madeBodyType = rb->BodyType();
  if (body) _madeBodyTurn = body->Transform().LocalRotation();
}

void Ball::OnEnable() {
  // A ball that left play comes back from the pool as a new one is made: at rest,
  // its body as the template made it (not the stopped first ball's), its nudge
  // counted from zero, its visual unturned. Its object's pose is the spawn's.
  _stuckTimer = 0.0f;
  if (body) body->Transform().SetLocalRotation(_madeBodyTurn);
  if (!rb) return;
  if (rb->BodyType() != _madeBodyType) rb->SetBodyType(_madeBodyType);
  rb->SetVelocity({0.0f, 0.0f});
  rb->SetAngularVelocity(0.0f);
}

glm::vec2 Ball::Velocity() const { return rb ? rb->Velocity() : glm::vec2(0.0f); }

bool Ball::IsStopped() const { return rb && rb->IsKinematic(); }

void Ball::UpdateVelocity() {
  if (!rb) return;
  const glm::vec2 v = rb->Velocity();
  const float speed = glm::length(v);
  // Scales by the ratio of speeds: (3, 4) has speed 5, so at mainSpeed 10 it becomes (6, 8). The
  // threshold keeps a resting ball from a division by zero.
  rb->SetVelocity(speed > kTinySpeed ? v * (mainSpeed / speed) : glm::vec2(0.0f));
}

void Ball::AddVelocity(glm::vec2 addedVelocity) {
  if (!rb) return;
  glm::vec2 v = rb->Velocity() + addedVelocity;
  const float squared = glm::dot(v, v);
  // At mainSpeed 10, (6, 8) plus (0, 1) is (6, 9) with length about 10.8, scaled back to about
  // (5.5, 8.3). The push thus still bends the flight at full speed. The root is taken only when
  // the cap applies.
  if (squared > mainSpeed * mainSpeed) v *= mainSpeed / std::sqrt(squared);
  rb->SetVelocity(v);
}

void Ball::AddRandomVelocity() {
  // The push takes the sign of the vertical velocity, so it does not slow the ball's climb or
  // fall; a level flight counts as upward.
  const float r = Velocity().y >= 0.0f ? Engine::Random::Range(0.0f, 1.0f) : Engine::Random::Range(-1.0f, 0.0f);
  AddVelocity({0.0f, r});
}

void Ball::Nudge() {
  AddRandomVelocity();
  if (!rb) return;
  const glm::vec2 v = rb->Velocity();
  const float speed = glm::length(v);
  const float minSideways = speed * std::sin(glm::radians(kMinSidewaysDegrees));
  // A resting ball has no direction to correct, and one leaning far enough keeps its flight.
  if (speed <= kTinySpeed || std::abs(v.x) >= minSideways) return;
  const float side = v.x > 0.0f ? 1.0f : v.x < 0.0f ? -1.0f : (Engine::Random::Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f);
  const float upright = speed * std::cos(glm::radians(kMinSidewaysDegrees));
  // Sine and cosine of the same angle keep the speed: at 10, a flight of (0, 10) becomes about
  // (0.87, 9.96) or (-0.87, 9.96).
  rb->SetVelocity({side * minSideways, v.y >= 0.0f ? upright : -upright});
}

void Ball::HitPaddle(glm::vec2 dir) {
  // The old velocity is read while the argument is built, before Shoot overwrites it;
  // UpdateVelocity then fixes the length of the sum.
  Shoot(dir + 0.5f * Velocity());
  UpdateVelocity();
}

void Ball::Shoot(glm::vec2 dir) {
  if (rb) rb->SetVelocity(dir);
}

void Ball::Stop() {
  if (!rb) return;
  rb->SetKinematic(true);
  rb->SetVelocity({0.0f, 0.0f});
}

void Ball::Play() {
  if (rb) rb->SetKinematic(false);
}

void Ball::OnUpdate() {
  if (!rb || rb->IsKinematic()) return;
  _stuckTimer += Engine::Time::DeltaTime();
  if (_stuckTimer >= kNudgeSeconds) {
    _stuckTimer = 0.0f;
    Nudge();
  }
  if (bodyFaceVelocity) {
    FaceVelocity();
    // Facing the flight turns the whole object, so the separate spin of the body is skipped.
    return;
  }
  if (body) {
    const glm::vec3 turn = glm::radians(bodyRotateSpeed * Engine::Time::DeltaTime());
    Engine::Transform& t = body->Transform();
    // Multiplying on the right applies the turn about the body's own axes rather than its
    // parent's.
    t.SetLocalRotation(t.LocalRotation() * glm::quat(turn));
  }
}

void Ball::FaceVelocity() {
  const glm::vec2 v = rb->Velocity();
  const float speed = glm::length(v);
  const glm::vec2 d = speed > kTinySpeed ? v / speed : glm::vec2(0.0f);
  // atan2 measures from the x axis while the unturned ball points up, hence the 90 degrees taken
  // off below: flight (0, 1) gives 0, flight (1, 0) gives -90. The caller has already checked rb.
  const float degrees = glm::degrees(std::atan2(d.y, d.x));
  Transform().SetRotation(glm::angleAxis(glm::radians(degrees - 90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void Ball::OnContact(const Engine::Contact2D& contact) {
  if (!contact.otherObject) return;
  Engine::GameObject& other = *contact.otherObject;
  const bool damaged = DamageHittable(other);
  // The collision response can change the speed, so it is restored on every contact with an
  // object, whether or not damage was done.
  UpdateVelocity();
  const bool picture = other.CompareTag("Destructible");
  if (picture) CutPicture(other);
  if (const BallManager* balls = BallManager::Instance()) balls->PlayContactFeedbacks(other, damaged, picture);
}

bool Ball::DamageHittable(Engine::GameObject& other) {
  if (!other.CompareTag("Brick") && !other.CompareTag("Hittable")) return false;
  // The tag may sit on a child collider while the component that takes damage is on an ancestor. A
  // tagged object without one reports false.
  IHittable* hittable = other.GetComponentInParent<IHittable>();
  if (hittable) hittable->Damage(*this, false);
  return hittable != nullptr;
}

void Ball::CutPicture(Engine::GameObject& other) {
  // The stamp goes out before the picture is told of the hit.
  if (ballDestructible) ballDestructible->Perform();
  if (auto* picture = other.GetComponentInParent<DestructibleSystem::DestructibleObject>()) picture->Damage(*this, false);
}

}  // namespace Quenlock::BallSystem
