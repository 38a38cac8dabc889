/*
 * Owns the Box2D world together with the collider table, contact queue and body tracker that serve
 * it, all held in Impl so that the header needs no Box2D. PhysicsStep drives them in a fixed
 * order, and the private accessors lend them to the friend classes.
 */
#include "Engine/Physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Physics/BodyTracker.hpp"
#include "Engine/Physics/ColliderTable.hpp"
#include "Engine/Physics/ContactQueue.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {
namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

struct PhysicsWorld::Impl {
  // The queue is both listener and filter, so Box2D asks it which pairs may meet and tells it
  // which do. It takes the collider table, which is therefore declared before it.
  explicit Impl(glm::vec2 gravity) : world(b2Vec2(gravity.x, gravity.y)), contacts(colliders) {
    world.SetContactListener(&contacts);
    world.SetContactFilter(&contacts);
  }
  ColliderTable colliders;  // before the world: fixtures are gone before their handles
  b2World world;
  ContactQueue contacts;
  BodyTracker tracker;
  std::vector<Collider*> colliders3D;
};

PhysicsWorld::PhysicsWorld(Runtime&) : _impl(std::make_unique<Impl>(ProjectSettings::Current().gravity)) {}

// Defined here because unique_ptr can delete Impl only where its type is complete.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
  return Runtime::CurrentSystem<PhysicsWorld>();
}

const b2World& PhysicsWorld::Native() const { return _impl->world; }

void PhysicsWorld::PhysicsStep(float dt) {
  SyncTransforms();
  _impl->tracker.ApplyMoves(dt);
  // The flag is up for Step alone, so a contact that ends in the simulation can be told from one
  // ended by code between steps.
  _impl->contacts.SetStepping(true);
  _impl->world.Step(dt, kVelocityIterations, kPositionIterations);
  _impl->contacts.SetStepping(false);
  // Poses go back before delivery, so callbacks read transforms that match the contacts they hear
  // of.
  _impl->tracker.WriteBack();
  _impl->contacts.Deliver();
}

void PhysicsWorld::SyncTransforms() { _impl->tracker.PushMovedTransforms(); }

glm::vec2 PhysicsWorld::Gravity() const {
  const b2Vec2 g = _impl->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(glm::vec2 gravity) { _impl->world.SetGravity({gravity.x, gravity.y}); }

b2World& PhysicsWorld::World() { return _impl->world; }
BodyTracker& PhysicsWorld::Tracker() { return _impl->tracker; }
ColliderTable& PhysicsWorld::Colliders() { return _impl->colliders; }
std::vector<Collider*>& PhysicsWorld::Colliders3D() { return _impl->colliders3D; }

}  // namespace Engine

namespace {
[[maybe_unused]] const bool registered =
    Engine::RegisterSystem(200, [](Engine::Runtime& r) { return std::make_unique<Engine::PhysicsWorld>(r); });
}
