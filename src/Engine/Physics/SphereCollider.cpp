/*
 * Tests the scaled sphere against a query sphere by squared distance, which needs no square root.
 */
#include "Engine/Physics/SphereCollider.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Transform.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Field("radius", radius, kWorldSize);
}

bool SphereCollider::OverlapsSphere(glm::vec3 centre, float otherRadius) const {
  const Engine::Transform& t = Transform();
  // Without abs a mirrored axis would lose to a smaller positive one: radius 0.5, scale (1, -3, 2)
  // and otherRadius 1 reach 0.5 * 3 + 1 = 2.5.
  const glm::vec3 scale = glm::abs(t.LossyScale());
  const float reach = radius * glm::max(scale.x, glm::max(scale.y, scale.z)) + otherRadius;
  const glm::vec3 gap = centre - t.TransformPoint(center);
  // Spheres that just touch count as overlapping.
  return glm::dot(gap, gap) <= reach * reach;
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::SphereCollider, "Engine.SphereCollider", 0)
