#include "Engine/Physics/Rigidbody2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "Engine/Physics/BodyTracker.hpp"
#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

std::string_view ToString(RigidbodyType2D type) {
  return EnumNames<RigidbodyType2D>::names[static_cast<int>(type)];
}

Rigidbody2D::~Rigidbody2D() { ReleaseBody(); }

void Rigidbody2D::Describe(Fields& fields) {
  fields.Field("bodyType", bodyType);
  fields.Field("mass", mass, Range::AtLeast(0));
  fields.Field("gravityScale", gravityScale);
  fields.Field("bullet", bullet);
  fields.Field("freezeRotation", freezeRotation);
}

b2Body* Rigidbody2D::EnsureBody() {
  if (_body) return _body;
  _world = PhysicsWorld::Current();
  if (!_world) return nullptr;
  b2BodyDef definition;
  definition.type = ToBox2D(bodyType);
  definition.gravityScale = gravityScale;
  definition.bullet = bullet;
  definition.fixedRotation = freezeRotation;
  definition.enabled = false;  // until the component is enabled
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _body = _world->World().CreateBody(&definition);
  BodyTracker::Place(*_body, Transform());
  return _body;
}

void Rigidbody2D::OnEnable() {
  b2Body* body = EnsureBody();
  if (!body) return;
  BodyTracker::Place(*body, Transform());
  body->SetEnabled(true);
  body->SetAwake(true);  // as a new body is: one put to sleep before it was disabled would hang still
  _world->Tracker().Add(*body, Transform(), this, _trackSlot);
  // Colliders below that were enabled first sit on other bodies; bring them over.
  for (Collider2D* collider : GameObject().GetComponentsInChildren<Collider2D>())
    if (collider->IsSimulated() && collider->_rigidbody != this && collider->FindRigidbody() == this)
      collider->Rebuild();
}

void Rigidbody2D::OnDisable() {
  _moving = false;
  if (!_body) return;
  // The object is going, and its colliders with it: the body goes now, whole, before
  // each collider would take its shapes off one by one.
  for (const Engine::GameObject* o = &GameObject(); o; o = o->Parent())
    if (o->IsDestroyed()) return ReleaseBody();
  _world->Tracker().Remove(_trackSlot);
  _body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
  std::vector<Collider2D*> attached = _colliders;
  ReleaseBody();
  // Colliders that stay (only this component went) move to another body.
  for (Collider2D* collider : attached) collider->Rebuild();
}

void Rigidbody2D::ReleaseBody() {
  if (!_body) return;
  BodyTracker::WakeTouching(*_body);
  _world->Tracker().Remove(_trackSlot);
  // Box2D destroys every collider's fixtures with the body in one walk (and ends
  // their contacts while the colliders still answer for them); one by one, each
  // would cost a walk of the body's list and a new mass.
  _world->World().DestroyBody(_body);
  _body = nullptr;
  for (Collider2D* collider : _colliders) collider->ForgetShapes();
  _colliders.clear();
}

void Rigidbody2D::AddCollider(Collider2D& collider) {
  _colliders.push_back(&collider);
  ApplyMass();
}

void Rigidbody2D::RemoveCollider(Collider2D& collider) {
  std::erase(_colliders, &collider);
  ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  if (!_body || _body->GetType() != b2_dynamicBody) return;
  _body->ResetMassData();  // from the shapes' areas at density 1, then scaled to the mass
  b2MassData data;
  _body->GetMassData(&data);
  if (data.mass <= 0.0f || mass <= 0.0f) return;
  data.I *= mass / data.mass;
  data.mass = mass;
  _body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType = type;
  if (!_body) return;
  _body->SetType(ToBox2D(type));
  ApplyMass();
}

void Rigidbody2D::SetKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

glm::vec2 Rigidbody2D::Velocity() const {
  if (!_body) return glm::vec2(0.0f);
  const b2Vec2 v = _body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
  if (b2Body* body = EnsureBody()) body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const { return _body ? glm::degrees(_body->GetAngularVelocity()) : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (b2Body* body = EnsureBody()) body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::SetMass(float kilograms) {
  mass = kilograms;
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale = scale;
  if (_body) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetBullet(bool on) {
  bullet = on;
  if (_body) _body->SetBullet(on);
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

glm::vec2 Rigidbody2D::Position() const {
  if (!_body) return glm::vec2(Transform().Position());
  const b2Vec2 p = _body->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::Rotation() const { return _body ? glm::degrees(_body->GetAngle()) : 0.0f; }

void Rigidbody2D::MovePosition(glm::vec2 position) {
  _moveTarget = position;
  _moving = true;
}

void Rigidbody2D::AddForce(glm::vec2 force) {
  // Box2D keeps forces until the end of the next step, which is exactly the continuous push.
  if (b2Body* body = EnsureBody()) body->ApplyForceToCenter({force.x, force.y}, true);
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::Rigidbody2D, "Engine.Rigidbody2D", 0)
