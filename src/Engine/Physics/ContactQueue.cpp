/*
 * Turns Box2D's shape contacts into component callbacks in two phases. BeginContact and EndContact
 * count touching shapes per pair of contact groups and record an event when a contact or overlap
 * begins or an overlap ends. Deliver then sends each event to both sides and reports a stay for
 * overlaps that still touch. Events hold handles, which are resolved again before use, so a
 * callback may disable a collider that later events name.
 */
#include "Engine/Physics/ContactQueue.hpp"

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Physics/Contact2D.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {
namespace {

Collider2D& ColliderOf(b2Fixture& fixture) {
  // Relies on Collider2D::Attach having stored the collider in the fixture's user data.
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }

bool IsOverlap(b2Contact& contact) { return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor(); }

TouchingPairs::Key KeyOf(b2Contact& contact) {
  return TouchingPairs::KeyOf(ColliderOf(*contact.GetFixtureA()).Group(), ColliderOf(*contact.GetFixtureB()).Group(),
                              IsOverlap(contact));
}

}  // namespace

// Replaces Box2D's default filter, so the category, mask and group bits of fixtures have no
// effect; the project's layer settings decide.
bool ContactQueue::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return ProjectSettings::Current().LayersCollide(ColliderOf(*a).GameObject().Layer(),
                                                  ColliderOf(*b).GameObject().Layer());
}

void ContactQueue::BeginContact(b2Contact* contact) {
  const ColliderHandle a = ColliderOf(*contact->GetFixtureA())._handle;
  const ColliderHandle b = ColliderOf(*contact->GetFixtureB())._handle;
  // Further shape pairs of the same two groups stop here, so a ball on the seam between two pieces
  // of a wall gives one contact, not two.
  if (!_pairs.Begin(KeyOf(*contact), a, b)) return;
  if (IsOverlap(*contact)) _events.push_back({Kind::TriggerEnter, a, b, {}, 0, {}, {}});
  else RecordContact(*contact, a, b);
}

void ContactQueue::EndContact(b2Contact* contact) {
  TouchingPairs::Pair* pair = _pairs.End(KeyOf(*contact), _stepping);
  // The end of a plain contact has no callback, so only overlaps need more work.
  if (!pair || !pair->key.sensor) return;
  const ColliderHandle a = ColliderOf(*contact->GetFixtureA())._handle;
  const ColliderHandle b = ColliderOf(*contact->GetFixtureB())._handle;
  if (pair->ended) {
    _events.push_back({Kind::TriggerExit, a, b, {}, 0, {}, {}});
    return;
  }
  // The colliders that hear the overlap may be the ones leaving it.
  const bool theirs = (pair->a == a && pair->b == b) || (pair->a == b && pair->b == a);
  // Stay callbacks name the colliders stored in the pair. If their shapes have just parted while
  // others still touch, another shape pair has to stand in. Both orders are compared because Box2D
  // may list the fixtures either way round.
  if (pair->count > 0 && theirs) FindOtherShapePair(*pair, *contact);
}

void ContactQueue::FindOtherShapePair(TouchingPairs::Pair& overlap, b2Contact& parted) const {
  // Its other shape pairs are on these two bodies, unless both groups span
  // several bodies; then the overlap waits for its next shape pair to begin.
  for (b2Body* body : {parted.GetFixtureA()->GetBody(), parted.GetFixtureB()->GetBody()})
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
      b2Contact& other = *edge->contact;
      // The parted contact is still in the bodies' lists during EndContact, and may still be
      // flagged as touching when its fixture is being destroyed, so it is skipped by address.
      if (&other == &parted || !other.IsTouching() || KeyOf(other) != overlap.key) continue;
      overlap.a = ColliderOf(*other.GetFixtureA())._handle;
      overlap.b = ColliderOf(*other.GetFixtureB())._handle;
      return;
    }
  // Default handles have generation 0 and resolve to nothing, so stay callbacks are skipped while
  // the overlap waits.
  overlap.a = overlap.b = {};
}

void ContactQueue::RecordContact(b2Contact& contact, ColliderHandle a, ColliderHandle b) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  Event e{Kind::Contact, a, b, {}, contact.GetManifold()->pointCount, ToGlm(manifold.normal), {}};
  for (int i = 0; i < e.pointCount; ++i) e.points[static_cast<std::size_t>(i)] = ToGlm(manifold.points[i]);
  // BeginContact runs before Box2D solves the contact, so these are still the velocities of the
  // approach; by the time of Deliver they would show the bounce.
  e.relativeVelocity = ToGlm(contact.GetFixtureA()->GetBody()->GetLinearVelocity() -
                             contact.GetFixtureB()->GetBody()->GetLinearVelocity());
  _events.push_back(e);
}

void ContactQueue::Deliver() {
  _pairs.Sweep();
  // Callbacks only part shape pairs (nothing begins outside a step), so the
  // buffers keep their places while they are walked.
  for (std::size_t i = 0; i < _events.size(); ++i) {
    const Event& e = _events[i];
    if (e.kind == Kind::Contact) {
      DeliverContactSide(e.a, e.b, e, -1.0f);
      DeliverContactSide(e.b, e.a, e, 1.0f);
    } else {
      DeliverTriggerSide(e.kind, e.a, e.b);
      DeliverTriggerSide(e.kind, e.b, e.a);
    }
  }
  _events.clear();
  std::vector<TouchingPairs::Pair>& pairs = _pairs.Pairs();
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (!pairs[i].key.sensor || pairs[i].count == 0) continue;
    // Copied, because a callback that parts shapes can change the stored handles through
    // EndContact, and the second side must be told about the same two colliders as the first.
    const TouchingPairs::Pair overlap = pairs[i];
    DeliverTriggerSide(Kind::TriggerStay, overlap.a, overlap.b);
    DeliverTriggerSide(Kind::TriggerStay, overlap.b, overlap.a);
  }
}

Collider2D* ContactQueue::Live(ColliderHandle handle) const {
  Collider2D* collider = _colliders.Resolve(handle);
  if (!collider) return nullptr;
  const Rigidbody2D* body = collider->AttachedRigidbody();
  // A collider counts as gone while its rigid body is inactive, even if its handle still resolves.
  return !body || body->IsActiveAndEnabled() ? collider : nullptr;
}

template <typename Call>
void ContactQueue::ForEachReceiver(ColliderHandle self, ColliderHandle other, Call&& call) {
  Collider2D* me = Live(self);
  if (!me || !Live(other)) return;
  GameObject* own = &me->GameObject();
  GameObject* bodyObject = &me->BodyObject();
  // When the collider sits on the body's own object the second entry is null, so its components
  // are not called twice.
  for (GameObject* object : {own, bodyObject == own ? nullptr : bodyObject}) {
    if (!object) continue;
    // By index: a callback may add components to the object.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
      // Repeated before each component, since the previous callback may have disabled either
      // collider.
      if (!Live(self) || !Live(other)) return;
      Component& component = *object->Components()[i];
      if (component.IsActiveAndEnabled()) call(component);
    }
  }
}

void ContactQueue::DeliverContactSide(ColliderHandle self, ColliderHandle other, const Event& e, float sign) {
  Collider2D* me = Live(self);
  Collider2D* them = Live(other);
  if (!me || !them) return;
  Contact2D contact;
  contact.collider = me;
  contact.rigidbody = me->AttachedRigidbody();
  contact.otherCollider = them;
  contact.otherRigidbody = them->AttachedRigidbody();
  contact.otherObject = &them->BodyObject();
  contact.points = e.points;
  contact.pointCount = e.pointCount;
  // Each side wants the normal pointing at itself, while the event's points from a to b. With (0,
  // 1) stored, a has sign -1 and sees (0, -1), and b sees (0, 1). The velocity is a's minus b's,
  // so it takes the opposite sign.
  contact.normal = sign * e.normal;
  contact.relativeVelocity = -sign * e.relativeVelocity;
  ForEachReceiver(self, other, [&](Component& c) { c.OnContact(contact); });
}

void ContactQueue::DeliverTriggerSide(Kind kind, ColliderHandle self, ColliderHandle other) {
  Collider2D* them = Live(other);
  if (!them) return;
  ForEachReceiver(self, other, [&](Component& c) {
    if (kind == Kind::TriggerEnter) c.OnTriggerEnter(*them);
    else if (kind == Kind::TriggerStay) c.OnTriggerStay(*them);
    else c.OnTriggerExit(*them);
  });
}

}  // namespace Engine
