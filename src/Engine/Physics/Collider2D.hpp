#pragma once
// Base of the 2D colliders. A collider joins the rigid body on its object or
// its nearest ancestor; without one it sits on a static body of its own that
// follows its object when the object moves. Its shape is built when it is
// enabled, from the designer fields and the object's scale at that moment;
// call Rebuild after changing them at run time.
//
// Contacts reach Component::OnContact, overlaps of triggers OnTriggerEnter,
// OnTriggerStay (every step the overlap lasts, the first included) and
// OnTriggerExit, on the collider's object and, if it differs, the rigid
// body's object. A disabled collider hears nothing more.
//
// Colliders of one contact group meet others as one collider: a contact
// begins when the first of their shapes touches another group's and is not
// reported again until the last has parted, and queries report the group
// once. Shapes rebuilt between steps (Rebuild, a collider switched off and
// on) that touch again in the next step keep their contact. Every collider
// starts in a group of its own.
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "Engine/Physics/PhysicsMaterial2D.hpp"
#include "Engine/Scene/Component.hpp"

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsWorld;
class Rigidbody2D;

// Receives a collider's geometry in its object's local frame (offset applied,
// scale not); the world places it on the body.
class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  virtual void Circle(glm::vec2 centre, float radius) = 0;
  virtual void Polygon(std::span<const glm::vec2> convexPoints) = 0;  // 3 to 8 points
  virtual void Edge(glm::vec2 a, glm::vec2 b) = 0;                    // collides on both sides
};

// Names a collider in the world's table; stale once the collider's shape is gone.
struct ColliderHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const ColliderHandle&) const = default;
};

// Names a contact group; New gives one no collider has yet.
struct ContactGroup {
  std::uint64_t id = 0;
  static ContactGroup New();
  bool operator==(const ContactGroup&) const = default;
};

class Collider2D : public Component {
 public:
  glm::vec2 offset{0.0f};  // in the object's local units
  bool isTrigger = false;  // overlaps are reported, nothing is pushed
  AssetRef<PhysicsMaterial2D> material;  // empty: the default material

  ~Collider2D() override;
  void Describe(Fields& fields) override;

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger);
  void SetOffset(glm::vec2 value);
  // Rebuilds the shape from the current fields, scale and parent body.
  void Rebuild();

  // The contact group it meets others and answers queries as.
  ContactGroup Group() const { return _group; }
  // Moves the collider to group; contacts it had as part of its old group end.
  void SetContactGroup(ContactGroup group);

  // The rigid body this collider moves with, null when it sits on its own static body.
  Rigidbody2D* AttachedRigidbody() const { return _rigidbody; }
  // The object that stands for this collider in a contact: its rigid body's, else its own.
  Engine::GameObject& BodyObject() const;
  bool IsSimulated() const { return !_fixtures.empty(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void BuildShape(ShapeSink& sink) const = 0;

 private:
  friend class Rigidbody2D;
  friend class ContactQueue;

  void Attach();
  void Detach();
  // Drops the shapes' handles once they are gone: by Detach, or with the
  // rigid body's whole Box2D body.
  void ForgetShapes();
  Rigidbody2D* FindRigidbody() const;

  PhysicsWorld* _world = nullptr;
  Rigidbody2D* _rigidbody = nullptr;
  b2Body* _ownBody = nullptr;  // the static body of a collider without a rigid body
  int _trackSlot = -1;         // the own body's place in the world's list it keeps in step
  std::vector<b2Fixture*> _fixtures;
  ColliderHandle _handle;
  ContactGroup _group = ContactGroup::New();
};

}  // namespace Engine
