/*
 * Answers circle overlap queries in two passes: Box2D offers the fixtures whose boxes meet the
 * circle's box, then each candidate's shapes are tested exactly. Both public calls share
 * QueryCircle and differ only in the lambda they pass, which stores a collider unless its contact
 * group is already there and says whether to go on. That answer travels back through ReportFixture
 * to Box2D, which stops its walk on false.
 */
#include "Engine/Physics/Physics2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {
namespace {

// Walks the fixtures whose boxes touch the circle's box and hands add the
// colliders on the mask whose shapes really overlap, until add says stop.
template <typename Add>
class CircleQuery : public b2QueryCallback {
 public:
  CircleQuery(glm::vec2 centre, float radius, std::uint32_t mask, Add add) : _mask(mask), _add(add) {
    _circle.m_radius = radius;
    _at.Set(b2Vec2(centre.x, centre.y), 0.0f);
  }

  void Run(b2World& world) {
    b2AABB box;
    _circle.ComputeAABB(&box, _at, 0);
    world.QueryAABB(this, box);
  }

  bool ReportFixture(b2Fixture* fixture) override {
    auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    // The shift binds tighter than the &, so this reads the layer's own bit: layer 3 passes with
    // mask 8. Returning true skips the fixture but goes on with the walk.
    if (!(_mask >> collider->GameObject().Layer() & 1u)) return true;
    const b2Transform& pose = fixture->GetBody()->GetTransform();
    // A shape such as a chain has several children; the first that overlaps settles it, so add is
    // called at most once for a fixture.
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(&_circle, 0, fixture->GetShape(), child, _at, pose)) return _add(collider);
    return true;
  }

 private:
  b2CircleShape _circle;
  b2Transform _at;
  std::uint32_t _mask;
  Add _add;
};

// Whether found holds a collider of collider's contact group: a group is reported once.
bool GroupFound(std::span<Collider2D* const> found, const Collider2D& collider) {
  return std::any_of(found.begin(), found.end(), [&](const Collider2D* c) { return c->Group() == collider.Group(); });
}

}  // namespace

template <typename Add>
void Physics2D::QueryCircle(glm::vec2 centre, float radius, std::uint32_t layerMask, Add add) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Written as a negation so that a NaN radius is refused along with zero and negative ones.
  if (!world || !(radius > 0.0f)) return;
  world->SyncTransforms();
  CircleQuery<Add>(centre, radius, layerMask, add).Run(world->World());
}

int Physics2D::OverlapCircle(glm::vec2 centre, float radius, std::uint32_t layerMask,
                             std::span<Collider2D*> results) {
  std::size_t count = 0;
  // The lambda stores before it compares count with the size, so an empty buffer must never reach
  // it.
  if (results.empty()) return 0;
  QueryCircle(centre, radius, layerMask, [&](Collider2D* collider) {
    // Only the first count entries are compared; the rest still hold whatever the caller left
    // there.
    if (!GroupFound(results.first(count), *collider)) results[count++] = collider;
    return count < results.size();
  });
  return static_cast<int>(count);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 centre, float radius, std::uint32_t layerMask) {
  std::vector<Collider2D*> results;
  QueryCircle(centre, radius, layerMask, [&](Collider2D* collider) {
    if (!GroupFound(results, *collider)) results.push_back(collider);
    return true;
  });
  return results;
}

}  // namespace Engine
