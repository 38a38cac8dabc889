#pragma once
// A 2D rigid body on the x/y plane (z is left alone; rotation is about z).
// Colliders on this object and its children (down to a child with its own
// body) move with it. Dynamic bodies are moved by the world, kinematic ones by
// their velocity or MovePosition, static ones not at all. Only a dynamic body
// meets others: two bodies that are not dynamic (a kinematic paddle and a
// static wall or trigger, colliders without a body included) never touch and
// never overlap, so a pickup or projectile that must hit static things is
// dynamic (with a gravity scale of 0 if it should not fall).
//
// Every call is safe from any hook, contact and trigger callbacks included:
// the world is never mid-step when components run. Changing the object's
// transform in code moves the body before the next step.
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Component.hpp"

class b2Body;

namespace Engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
std::string_view ToString(RigidbodyType2D type);

template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr std::string_view names[] = {"Dynamic", "Kinematic", "Static"};
};

class Rigidbody2D : public Component {
 public:
  // Designer fields: read when the body is made; at run time use the setters.
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1.0f;  // kilograms, whatever the colliders' areas
  float gravityScale = 1.0f;
  bool bullet = false;  // swept against everything, not only static bodies
  bool freezeRotation = false;

  ~Rigidbody2D() override;
  void Describe(Fields& fields) override;

  RigidbodyType2D BodyType() const { return bodyType; }
  void SetBodyType(RigidbodyType2D type);  // velocity is kept, except that a static body stops
  bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool kinematic);  // kinematic or dynamic

  glm::vec2 Velocity() const;  // world units per second
  void SetVelocity(glm::vec2 velocity);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  float Mass() const { return mass; }
  void SetMass(float kilograms);
  float GravityScale() const { return gravityScale; }
  void SetGravityScale(float scale);
  bool IsBullet() const { return bullet; }
  void SetBullet(bool on);
  bool IsAwake() const;

  // The body's pose as of the last step (or the last transform change).
  glm::vec2 Position() const;
  float Rotation() const;  // degrees about z

  // Moves the body to position during the next step, through the bodies in
  // between (a kinematic paddle pushes a ball). The velocity is back to its
  // value afterwards. The last call before a step wins.
  void MovePosition(glm::vec2 position);
  // A force applied through the whole of the next step (newtons at the centre
  // of mass); call it every step for a continuous push. Dynamic bodies only.
  void AddForce(glm::vec2 force);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class BodyTracker;

  b2Body* EnsureBody();
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void ApplyMass();
  void ReleaseBody();

  PhysicsWorld* _world = nullptr;
  b2Body* _body = nullptr;
  std::vector<Collider2D*> _colliders;  // attached colliders; each removes itself when it detaches
  int _trackSlot = -1;                  // place in the world's list of bodies it keeps in step
  bool _moving = false;                 // a MovePosition target waits for the next step
  glm::vec2 _moveTarget{0.0f};
  glm::vec2 _velocityBeforeMove{0.0f};
};

}  // namespace Engine
