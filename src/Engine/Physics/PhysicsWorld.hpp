#pragma once
// The 2D physics world of one Runtime (system order 200), on Box2D.
//
// Each fixed step: bodies whose objects were moved in code since the last step
// take their new pose, MovePosition targets become velocities, the world
// steps, moving bodies write their poses back to their objects, then the
// contacts and trigger overlaps found during the step are delivered. Nothing
// runs while Box2D is mid-step, so callbacks may create, destroy, enable and
// disable anything, bodies included.
//
// Layers filter contacts through ProjectSettings::Current()'s collision
// matrix, read when two colliders first come close: an object whose layer
// changes while its colliders touch another keeps that contact until they part.
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "Engine/Scene/RuntimeSystem.hpp"

class b2World;

namespace Engine {

class Collider;
class Collider2D;
class ColliderTable;
class BodyTracker;
class Runtime;

class PhysicsWorld : public RuntimeSystem {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;

  // The running runtime's world, null when no runtime runs.
  static PhysicsWorld* Current();

  void PhysicsStep(float dt) override;

  glm::vec2 Gravity() const;
  void SetGravity(glm::vec2 gravity);
  // Moves the bodies of objects moved in code since the last step (queries do it first).
  void SyncTransforms();
  // The Box2D world underneath, read only: benchmarks copy its bodies to
  // compare our step with bare Box2D stepping the same bodies.
  const b2World& Native() const;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class Collider;
  friend class Physics2D;
  friend class Physics;

  b2World& World();
  BodyTracker& Tracker();
  ColliderTable& Colliders();
  std::vector<Collider*>& Colliders3D();

  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
