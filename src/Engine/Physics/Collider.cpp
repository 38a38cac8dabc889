/*
 * Keeps enabled 3D colliders in the list that sphere queries walk.
 */
#include "Engine/Physics/Collider.hpp"

#include <algorithm>

#include "Engine/Data/Fields.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"

namespace Engine {

void Collider::Describe(Fields& fields) {
  fields.Field("center", center);
  fields.Field("isTrigger", isTrigger);
}

void Collider::OnEnable() {
  _world = PhysicsWorld::Current();
  if (_world) _world->Colliders3D().push_back(this);
}

// Uses the world remembered by OnEnable, so the pointer leaves the same list it entered.
void Collider::OnDisable() {
  if (_world) std::erase(_world->Colliders3D(), this);
  _world = nullptr;
}

}  // namespace Engine
