/*
 * Answers a sphere query by walking the current world's 3D colliders up to the first hit; without
 * a world nothing is hit.
 */
#include "Engine/Physics/Physics.hpp"

#include "Engine/Physics/Collider.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {

bool Physics::CheckSphere(glm::vec3 centre, float radius, std::uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) return false;
  // Bit n of the mask stands for layer n: mask 8 admits layer 3, as 8 >> 3 is 1.
  for (const Collider* collider : world->Colliders3D())
    if ((layerMask >> collider->GameObject().Layer() & 1u) && collider->OverlapsSphere(centre, radius)) return true;
  return false;
}

}  // namespace Engine
