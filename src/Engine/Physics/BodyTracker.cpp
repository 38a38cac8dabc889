/*
 * Keeps Box2D bodies and scene transforms in step, in both directions. Around a physics step the
 * order is PushMovedTransforms, ApplyMoves, the step, then WriteBack, which undoes the velocities
 * ApplyMoves set. The stamp in an entry tells moves made in code from the tracker's own writes.
 */
#include "Engine/Physics/BodyTracker.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Scene/Transform.hpp"

namespace Engine {
namespace {

bool SameAngle(float a, float b) {
  // Compares modulo a full turn: pi and -pi differ by 2 pi, the remainder is 0, and they count as
  // equal.
  return std::abs(std::remainder(a - b, 2.0f * b2_pi)) < 1e-6f;
}

}  // namespace

float BodyTracker::AngleAboutZ(const Transform& transform) {
  const glm::vec3 right = transform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  return std::atan2(right.y, right.x);
}

void BodyTracker::Add(b2Body& body, Transform& transform, Rigidbody2D* rigidbody, int& slot) {
  slot = static_cast<int>(_entries.size());
  // Keeps the address of slot, so the caller's int must stay where it is until Remove.
  _entries.push_back({&body, &transform, rigidbody, &slot, Transform::LatestStamp(), body.GetAngle()});
}

void BodyTracker::Remove(int& slot) {
  if (slot < 0) return;
  const auto index = static_cast<std::size_t>(slot);
  // The last entry fills the gap and its owner's slot is updated: removing slot 1 of four moves
  // entry 3 to 1. The reset to -1 comes last, because when the last entry itself is removed the
  // line above writes to this same slot.
  _entries[index] = _entries.back();
  *_entries[index].slot = slot;
  _entries.pop_back();
  slot = -1;
}

void BodyTracker::WakeTouching(b2Body& body) {
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
    if (edge->contact->IsTouching()) edge->other->SetAwake(true);
}

void BodyTracker::Place(b2Body& body, const Transform& transform) {
  const glm::vec3 p = transform.Position();
  const b2Vec2 position(p.x, p.y);
  const float angle = AngleAboutZ(transform);
  // An unchanged pose returns early, so a resting body is not woken for nothing.
  if (body.GetPosition() == position && SameAngle(body.GetAngle(), angle)) return;
  body.SetTransform(position, angle);
  if (body.GetType() != b2_staticBody) body.SetAwake(true);
}

void BodyTracker::PushMovedTransforms() {
  for (Entry& e : _entries) {
    if (!e.transform->ChangedSince(e.syncedStamp)) continue;
    Place(*e.body, *e.transform);
    e.syncedStamp = Transform::LatestStamp();
    // Lets WriteBack see the angle as already written and leave the object's rotation alone.
    e.writtenAngle = e.body->GetAngle();
  }
}

void BodyTracker::ApplyMoves(float dt) {
  for (Entry& e : _entries) {
    Rigidbody2D* rb = e.rigidbody;
    if (!rb || !rb->_moving) continue;
    const b2Vec2 v = e.body->GetLinearVelocity();
    rb->_velocityBeforeMove = {v.x, v.y};
    const b2Vec2 target(rb->_moveTarget.x, rb->_moveTarget.y);
    // The velocity that covers the distance in one step: 0.5 units with dt 0.02 gives 25 units per
    // second. dt must not be zero.
    e.body->SetLinearVelocity((1.0f / dt) * (target - e.body->GetPosition()));
    e.body->SetAwake(true);
  }
}

void BodyTracker::WriteBack() {
  for (Entry& e : _entries) {
    Rigidbody2D* rb = e.rigidbody;
    if (!rb) continue;
    // Done before the awake check below, so a body that fell asleep in the step gets its old
    // velocity back too.
    if (rb->_moving) {
      rb->_moving = false;
      e.body->SetLinearVelocity({rb->_velocityBeforeMove.x, rb->_velocityBeforeMove.y});
    }
    if (e.body->GetType() == b2_staticBody || !e.body->IsAwake()) continue;
    const b2Vec2 p = e.body->GetPosition();
    Transform& t = *e.transform;
    t.SetPosition({p.x, p.y, t.Position().z});
    const float angle = e.body->GetAngle();
    // SetRotation replaces the whole rotation with one about z, so a tilt about x or y survives as
    // long as the body does not turn.
    if (angle != e.writtenAngle) {
      t.SetRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
      e.writtenAngle = angle;
    }
    // Taken after the writes above, so the next PushMovedTransforms does not mistake them for
    // moves made in code.
    e.syncedStamp = Transform::LatestStamp();
  }
}

}  // namespace Engine
