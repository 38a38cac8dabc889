#include "Engine/Physics/BoxCollider2D.hpp"

#include <array>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

void BoxCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Field("size", size, Range::AtLeast(0));
}

void BoxCollider2D::BuildShape(ShapeSink& sink) const {
  const glm::vec2 h = size * 0.5f;
  const std::array<glm::vec2, 4> corners{offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y),
                                         offset + glm::vec2(h.x, h.y), offset + glm::vec2(-h.x, h.y)};
  sink.Polygon(corners);
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::BoxCollider2D, "Engine.BoxCollider2D", 0)
