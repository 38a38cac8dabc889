/*
 * Hands the points to the sink as one polygon, shifted by the offset.
 */
#include "Engine/Physics/PolygonCollider2D.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

void PolygonCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Field("points", points, kWorldCoordinate);
}

void PolygonCollider2D::BuildShape(ShapeSink& sink) const {
  // Shifts a copy, so the offset does not add up in the field over repeated rebuilds.
  std::vector<glm::vec2> moved(points);
  for (glm::vec2& p : moved) p += offset;
  sink.Polygon(moved);
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::PolygonCollider2D, "Engine.PolygonCollider2D", 0)
