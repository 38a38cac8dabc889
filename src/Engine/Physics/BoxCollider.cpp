#include "Engine/Physics/BoxCollider.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Transform.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Field("size", size, kWorldSize);
}

bool BoxCollider::OverlapsSphere(glm::vec3 centre, float radius) const {
  // In the box's own frame (turned, not scaled) the box is axis-aligned; the
  // nearest point of the box to the sphere's centre decides.
  const Engine::Transform& t = Transform();
  const glm::vec3 scale = glm::abs(t.LossyScale());
  const glm::vec3 boxCentre = t.TransformPoint(center);
  const glm::vec3 local = glm::inverse(t.Rotation()) * (centre - boxCentre);
  const glm::vec3 half = size * scale * 0.5f;
  const glm::vec3 nearest = glm::clamp(local, -half, half);
  const glm::vec3 gap = local - nearest;
  return glm::dot(gap, gap) <= radius * radius;
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::BoxCollider, "Engine.BoxCollider", 0)
