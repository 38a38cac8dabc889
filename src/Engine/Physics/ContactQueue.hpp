#pragma once
// Internal to the physics world: Box2D's contact listener and filter. During a
// step it only records (contact begins, trigger overlaps beginning and
// ending) into buffers that are reused from step to step; Deliver then calls
// the components once the world is unlocked. Contacts and overlaps are those
// of contact groups (TouchingPairs): Box2D's shape pairs only count towards
// them. One whose shapes part outside a step (a collider rebuilt or disabled,
// a body switched off or retyped) ends without an event, and only if the
// groups do not touch again in the next step.
#include <box2d/box2d.h>

#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Physics/ColliderTable.hpp"
#include "Engine/Physics/TouchingPairs.hpp"

namespace Engine {

class GameObject;

class ContactQueue : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactQueue(const ColliderTable& colliders) : _colliders(colliders) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Runs the callbacks of everything recorded since the last call, then the
  // stay callbacks of every overlap that lasts.
  void Deliver();
  void SetStepping(bool stepping) { _stepping = stepping; }

 private:
  enum class Kind { Contact, TriggerEnter, TriggerStay, TriggerExit };
  struct Event {
    Kind kind;
    ColliderHandle a, b;
    std::array<glm::vec2, 2> points;
    int pointCount;
    glm::vec2 normal;            // from a towards b
    glm::vec2 relativeVelocity;  // a's body minus b's
  };
  // Points an overlap whose colliders' shape pair parted at another of its
  // shape pairs that still touches.
  void FindOtherShapePair(TouchingPairs::Pair& overlap, b2Contact& parted) const;
  void RecordContact(b2Contact& contact, ColliderHandle a, ColliderHandle b);
  Collider2D* Live(ColliderHandle handle) const;
  void DeliverContactSide(ColliderHandle self, ColliderHandle other, const Event& e, float sign);
  void DeliverTriggerSide(Kind kind, ColliderHandle self, ColliderHandle other);
  // Calls call(component) for each active component of self's object and of
  // its rigid body's object, while both colliders stay live.
  template <typename Call>
  void ForEachReceiver(ColliderHandle self, ColliderHandle other, Call&& call);

  const ColliderTable& _colliders;
  std::vector<Event> _events;
  TouchingPairs _pairs;
  bool _stepping = false;
};

}  // namespace Engine
