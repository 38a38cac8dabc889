/*
 * Maps the shapes a collider describes into its body's frame, checks them and creates a fixture
 * for each that passes. The checks see scaled points, so a good shape on an object scaled to
 * almost nothing is refused too. New fixtures go into the caller's list, through which the
 * collider later destroys them.
 */
#include "Engine/Physics/FixtureBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {
namespace {

// Box2D welds points closer than this; a shape needs them further apart.
constexpr float kMinDistance = b2_linearSlop;

// Twice the signed area of the triangle o, a, b; zero when the three are on one line.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

// At least three points apart from each other that are not on one line.
bool HasArea(std::span<const b2Vec2> points) {
  // The points (0, 0), (1, 0), (2, 0) give a cross product of 0 and fail, while (0, 0), (1, 0),
  // (0, 1) give 1 and pass. Fewer than three points never reach the innermost test.
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      if (b2DistanceSquared(points[i], points[j]) < kMinDistance * kMinDistance) continue;
      for (std::size_t k = j + 1; k < points.size(); ++k)
        if (std::abs(Cross(points[i], points[j], points[k])) > kMinDistance * kMinDistance) return true;
    }
  return false;
}

}  // namespace

FixtureBuilder::FixtureBuilder(b2Body& body, const b2FixtureDef& definition, b2Transform pose, glm::vec2 scale,
                               std::vector<b2Fixture*>& out, const Collider2D& owner)
    : _body(body), _definition(definition), _pose(pose), _scale(scale), _out(out), _owner(owner) {}

b2Vec2 FixtureBuilder::ToBody(glm::vec2 local) const {
  // Scale comes first, along the object's own axes: (1, 0) scaled by 2, turned by 90 degrees and
  // moved by (3, 0) lands on (3, 2).
  return b2Mul(_pose, b2Vec2(local.x * _scale.x, local.y * _scale.y));
}

void FixtureBuilder::Add(const b2Shape& shape) {
  // The pointer is good only for this call, which is enough because CreateFixture clones the
  // shape.
  _definition.shape = &shape;
  _out.push_back(_body.CreateFixture(&_definition));
}

void FixtureBuilder::Refuse(const char* why) const {
  Debug::LogWarning(_owner.GameObject().Name() + ": " + why + "; the collider has no shape",
                    &_owner.GameObject());
}

void FixtureBuilder::Circle(glm::vec2 centre, float radius) {
  b2CircleShape circle;
  circle.m_p = ToBody(centre);
  circle.m_radius = radius * std::max(std::abs(_scale.x), std::abs(_scale.y));
  // The negated comparison also refuses a NaN radius.
  if (!(circle.m_radius >= kMinDistance)) return Refuse("circle radius too small");
  Add(circle);
}

void FixtureBuilder::Polygon(std::span<const glm::vec2> convexPoints) {
  // Must precede the copy, as the array below has room for no more points.
  if (convexPoints.size() > b2_maxPolygonVertices) return Refuse("a polygon has at most 8 points");
  b2Vec2 points[b2_maxPolygonVertices];
  for (std::size_t i = 0; i < convexPoints.size(); ++i) points[i] = ToBody(convexPoints[i]);
  if (!HasArea(std::span<const b2Vec2>(points, convexPoints.size()))) return Refuse("polygon without area");
  b2PolygonShape polygon;
  // Set computes the hull and its winding itself, so points mirrored by a negative scale need no
  // reordering.
  polygon.Set(points, static_cast<int32>(convexPoints.size()));
  Add(polygon);
}

void FixtureBuilder::Edge(glm::vec2 a, glm::vec2 b) {
  const b2Vec2 from = ToBody(a);
  const b2Vec2 to = ToBody(b);
  if (b2DistanceSquared(from, to) < kMinDistance * kMinDistance) return Refuse("edge shorter than 0.005");
  b2EdgeShape edge;
  edge.SetTwoSided(from, to);
  Add(edge);
}

}  // namespace Engine
