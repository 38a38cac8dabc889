#include "Engine/Physics/ContactQueue.hpp"

#include <algorithm>

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Physics/Contact2D.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {
namespace {

Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

bool ContactQueue::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return ProjectSettings::Current().LayersCollide(ColliderOf(*a).GameObject().Layer(),
                                                  ColliderOf(*b).GameObject().Layer());
}

ContactQueue::Overlap* ContactQueue::FindOverlap(ColliderHandle a, ColliderHandle b) {
  for (Overlap& o : _overlaps)
    if (o.a == a && o.b == b) return &o;
  return nullptr;
}

void ContactQueue::BeginContact(b2Contact* contact) {
  const ColliderHandle a = ColliderOf(*contact->GetFixtureA())._handle;
  const ColliderHandle b = ColliderOf(*contact->GetFixtureB())._handle;
  if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) {
    RecordContact(*contact, a, b);
    return;
  }
  if (Overlap* overlap = FindOverlap(a, b); overlap && overlap->count > 0) {
    ++overlap->count;  // another shape of a collider that already overlaps
    return;
  }
  if (Overlap* overlap = FindOverlap(a, b)) overlap->count = 1;
  else _overlaps.push_back({a, b, 1});
  _events.push_back({Kind::TriggerEnter, a, b, {}, 0, {}, {}});
}

void ContactQueue::EndContact(b2Contact* contact) {
  if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) return;
  const ColliderHandle a = ColliderOf(*contact->GetFixtureA())._handle;
  const ColliderHandle b = ColliderOf(*contact->GetFixtureB())._handle;
  Overlap* overlap = FindOverlap(a, b);
  if (!overlap || overlap->count == 0 || --overlap->count > 0) return;
  if (_stepping) _events.push_back({Kind::TriggerExit, a, b, {}, 0, {}, {}});
}

void ContactQueue::RecordContact(b2Contact& contact, ColliderHandle a, ColliderHandle b) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  Event e{Kind::Contact, a, b, {}, contact.GetManifold()->pointCount, ToGlm(manifold.normal), {}};
  for (int i = 0; i < e.pointCount; ++i) e.points[static_cast<std::size_t>(i)] = ToGlm(manifold.points[i]);
  e.relativeVelocity = ToGlm(contact.GetFixtureA()->GetBody()->GetLinearVelocity() -
                             contact.GetFixtureB()->GetBody()->GetLinearVelocity());
  _events.push_back(e);
}

void ContactQueue::Deliver() {
  // Callbacks only end overlaps (nothing begins outside a step), so the
  // buffers keep their places while they are walked; ended overlaps are
  // dropped afterwards.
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
  for (std::size_t i = 0; i < _overlaps.size(); ++i) {
    if (_overlaps[i].count == 0) continue;
    const Overlap o = _overlaps[i];
    DeliverTriggerSide(Kind::TriggerStay, o.a, o.b);
    DeliverTriggerSide(Kind::TriggerStay, o.b, o.a);
  }
  std::erase_if(_overlaps, [](const Overlap& o) { return o.count == 0; });
}

Collider2D* ContactQueue::Live(ColliderHandle handle) const {
  Collider2D* collider = _colliders.Resolve(handle);
  if (!collider) return nullptr;
  const Rigidbody2D* body = collider->AttachedRigidbody();
  return !body || body->IsActiveAndEnabled() ? collider : nullptr;
}

template <typename Call>
void ContactQueue::ForEachReceiver(ColliderHandle self, ColliderHandle other, Call&& call) {
  Collider2D* me = Live(self);
  if (!me || !Live(other)) return;
  GameObject* own = &me->GameObject();
  GameObject* bodyObject = &me->BodyObject();
  for (GameObject* object : {own, bodyObject == own ? nullptr : bodyObject}) {
    if (!object) continue;
    // By index: a callback may add components to the object.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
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
