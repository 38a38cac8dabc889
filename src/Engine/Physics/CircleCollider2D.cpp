/*
 * Describes its radius as a data field and hands the sink a single circle in local units; the base
 * class does the attaching.
 */
#include "Engine/Physics/CircleCollider2D.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

void CircleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Field("radius", radius, kWorldSize);
}

void CircleCollider2D::BuildShape(ShapeSink& sink) const { sink.Circle(offset, radius); }

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::CircleCollider2D, "Engine.CircleCollider2D", 0)
