#pragma once
// Internal to the physics world: turns a collider's geometry into Box2D
// fixtures on a body. Points arrive in the collider object's local frame and
// are scaled, turned and moved into the body's frame. Degenerate shapes (too
// small, collinear, too many points) are refused with a warning.
#include <box2d/box2d.h>

#include <vector>

#include "Engine/Physics/Collider2D.hpp"

namespace Engine {

class FixtureBuilder : public ShapeSink {
 public:
  // pose: the collider object's position and angle in the body's frame.
  FixtureBuilder(b2Body& body, const b2FixtureDef& definition, b2Transform pose, glm::vec2 scale,
                 std::vector<b2Fixture*>& out, const Collider2D& owner);

  void Circle(glm::vec2 centre, float radius) override;
  void Polygon(std::span<const glm::vec2> convexPoints) override;
  void Edge(glm::vec2 a, glm::vec2 b) override;

 private:
  b2Vec2 ToBody(glm::vec2 local) const;
  void Add(const b2Shape& shape);
  void Refuse(const char* why) const;

  b2Body& _body;
  b2FixtureDef _definition;
  b2Transform _pose;
  glm::vec2 _scale;
  std::vector<b2Fixture*>& _out;
  const Collider2D& _owner;
};

}  // namespace Engine
