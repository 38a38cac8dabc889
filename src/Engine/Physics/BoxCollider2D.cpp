/*
 * Describes a box to the shape sink as a grid of equal rectangles, often just one. PiecesAlong
 * picks the count for each side from its world length, and BuildShape lays the pieces out row by
 * row in local units.
 */
#include "Engine/Physics/BoxCollider2D.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Transform.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {
namespace {

// Pieces along a side of `length` world units: enough that none is longer than the limit, up to kMaxPieces.
int PiecesAlong(float length) {
  const float pieces = std::ceil(length / BoxCollider2D::kMaxPieceSide);
  // A length of 10 gives 3 pieces; 100 would need 25 and gets 16, each 6.25 long. Limiting before
  // the cast keeps a huge length within int, and a zero length still gives one piece.
  return pieces > 1.0f ? int(std::min(pieces, float(BoxCollider2D::kMaxPieces))) : 1;
}

}  // namespace

void BoxCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Field("size", size, kWorldSize);
}

void BoxCollider2D::BuildShape(ShapeSink& sink) const {
  const glm::vec3 scale = Transform().LossyScale();
  // The absolute value matters for mirrored objects, whose scale is negative.
  const int across = PiecesAlong(std::abs(size.x * scale.x)), up = PiecesAlong(std::abs(size.y * scale.y));
  const glm::vec2 piece(size.x / float(across), size.y / float(up));
  const glm::vec2 h = piece * 0.5f;
  for (int row = 0; row < up; ++row)
    for (int column = 0; column < across; ++column) {
      // With size (8, 1), no offset and a scale of 1, two pieces of 4 x 1 get centres at x = -2
      // and x = 2.
      const glm::vec2 centre = offset - size * 0.5f + piece * glm::vec2(float(column) + 0.5f, float(row) + 0.5f);
      const std::array<glm::vec2, 4> corners{centre + glm::vec2(-h.x, -h.y), centre + glm::vec2(h.x, -h.y),
                                             centre + glm::vec2(h.x, h.y), centre + glm::vec2(-h.x, h.y)};
      sink.Polygon(corners);
    }
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::BoxCollider2D, "Engine.BoxCollider2D", 0)
