/*
 * Feeds the points to the sink as an open chain of edges, each shifted by the offset.
 */
#include "Engine/Physics/EdgeCollider2D.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

void EdgeCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Field("points", points, kWorldCoordinate);
}

void EdgeCollider2D::BuildShape(ShapeSink& sink) const {
  // Two points give one edge; an empty list or a single point gives none.
  for (std::size_t i = 1; i < points.size(); ++i) sink.Edge(points[i - 1] + offset, points[i] + offset);
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::EdgeCollider2D, "Engine.EdgeCollider2D", 0)
