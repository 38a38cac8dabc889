/*
 * Ties a collider component to Box2D fixtures. Attach finds or creates a body and lets the
 * subclass's BuildShape add fixtures through a FixtureBuilder; Detach undoes this, and
 * ForgetShapes clears the links. A set _world marks the collider as attached, so Detach may be
 * called repeatedly. Setters that affect built shapes detach and attach again.
 */
#include "Engine/Physics/Collider2D.hpp"

#include <box2d/box2d.h>

#include "Engine/Data/Fields.hpp"
#include "Engine/Physics/BodyTracker.hpp"
#include "Engine/Physics/ColliderTable.hpp"
#include "Engine/Physics/FixtureBuilder.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {
namespace {

// Where the collider's object sits in the frame of the body's object.
b2Transform PoseInBody(const Transform& collider, const Transform& body) {
  const glm::vec3 c = collider.Position();
  const glm::vec3 b = body.Position();
  const float bodyAngle = BodyTracker::AngleAboutZ(body);
  // Turns the world offset back by the body's angle: with the body at (1, 0) turned 90 degrees, a
  // collider at (1, 2) gets the offset (2, 0).
  const b2Vec2 offset = b2MulT(b2Rot(bodyAngle), b2Vec2(c.x - b.x, c.y - b.y));
  return b2Transform(offset, b2Rot(BodyTracker::AngleAboutZ(collider) - bodyAngle));
}

}  // namespace

ContactGroup ContactGroup::New() {
  // Counts up from zero, so the first group is 1 and each later call gives a new number.
  static std::uint64_t last = 0;
  return {++last};
}

Collider2D::~Collider2D() { Detach(); }

void Collider2D::Describe(Fields& fields) {
  fields.Field("offset", offset, kWorldCoordinate);
  fields.Field("isTrigger", isTrigger);
  fields.Field("material", material);
}

void Collider2D::SetTrigger(bool trigger) {
  isTrigger = trigger;
  Rebuild();
}

void Collider2D::SetOffset(glm::vec2 value) {
  offset = value;
  Rebuild();
}

void Collider2D::Rebuild() {
  // An inactive collider has nothing to rebuild; its changed fields are read by the next Attach.
  if (!IsActiveAndEnabled()) return;
  Detach();
  Attach();
}

void Collider2D::SetContactGroup(ContactGroup group) {
  if (group == _group) return;
  Detach();  // the shapes part under the old group
  _group = group;
  if (IsActiveAndEnabled()) Attach();
}

GameObject& Collider2D::BodyObject() const {
  return _rigidbody ? _rigidbody->GameObject() : GameObject();
}

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Detach(); }

// The search starts at the collider's own object and climbs, so the nearest rigid body that is not
// being destroyed wins.
Rigidbody2D* Collider2D::FindRigidbody() const {
  for (const Engine::GameObject* o = &GameObject(); o; o = o->Parent())
    if (auto* body = o->GetComponent<Rigidbody2D>(); body && !body->IsDestroyed()) return body;
  return nullptr;
}

void Collider2D::Attach() {
  _world = PhysicsWorld::Current();
  // Without a world nothing is built, and the later Detach does nothing.
  if (!_world) return;
  b2Body* body = nullptr;
  b2Transform pose;
  pose.SetIdentity();
  _rigidbody = FindRigidbody();
  if (_rigidbody) {
    body = _rigidbody->EnsureBody();
    pose = PoseInBody(Transform(), _rigidbody->Transform());
  } else {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    _ownBody = body = _world->World().CreateBody(&definition);
    // The static body takes the collider's own place, so pose stays the identity.
    BodyTracker::Place(*body, Transform());
    _world->Tracker().Add(*body, Transform(), nullptr, _trackSlot);
  }
  b2FixtureDef definition;
  const PhysicsMaterial2D surface = material ? *material : PhysicsMaterial2D();
  definition.friction = surface.friction;
  definition.restitution = surface.bounciness;
  definition.restitutionThreshold = surface.bounceThreshold;
  definition.isSensor = isTrigger;
  definition.density = 1.0f;  // the rigid body's mass decides
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _handle = _world->Colliders().Acquire(*this);
  const glm::vec3 scale = Transform().LossyScale();
  FixtureBuilder builder(*body, definition, pose, {scale.x, scale.y}, _fixtures, *this);
  BuildShape(builder);
  // Comes after BuildShape, so the fixtures already exist when the rigid body learns of the
  // collider.
  if (_rigidbody) _rigidbody->AddCollider(*this);
}

void Collider2D::Detach() {
  if (!_world) return;
  // Must run while the fixtures exist, because their contacts, which lead to the touching bodies,
  // go with them.
  if (!_fixtures.empty()) BodyTracker::WakeTouching(*_fixtures.front()->GetBody());
  if (_ownBody) {
    // The tracker holds a plain pointer to the body, so its entry goes before the body is
    // destroyed.
    _world->Tracker().Remove(_trackSlot);
    _world->World().DestroyBody(_ownBody);  // with all its fixtures, in one walk
    _ownBody = nullptr;
  } else {
    // Newest first: Box2D then finds each at the head of the body's list, not at its end.
    for (auto fixture = _fixtures.rbegin(); fixture != _fixtures.rend(); ++fixture)
      (*fixture)->GetBody()->DestroyFixture(*fixture);
  }
  if (_rigidbody) _rigidbody->RemoveCollider(*this);
  ForgetShapes();
}

// Destroys no Box2D object; it needs _world still set to release the handle, so _world is cleared
// last.
void Collider2D::ForgetShapes() {
  _fixtures.clear();
  _world->Colliders().Release(_handle);
  _handle = {};
  _rigidbody = nullptr;
  _world = nullptr;
}

}  // namespace Engine
