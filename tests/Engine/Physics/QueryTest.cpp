// Circle overlaps into a fixed buffer and the 3D sphere check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "Engine/Physics/BoxCollider.hpp"
#include "Engine/Physics/Physics.hpp"
#include "Engine/Physics/Physics2D.hpp"
#include "Engine/Physics/SphereCollider.hpp"
#include "PhysicsScene.hpp"

namespace {

using Engine::Collider2D;
using Engine::GameObject;
using Engine::Physics;
using Engine::Physics2D;
using Engine::Testing::PhysicsScene;

// Masks hold one bit per layer: bits 3 and 4 match the layers 3 and 4 given to the walls below.
constexpr std::uint32_t kBricks = 1u << 3;
constexpr std::uint32_t kOthers = 1u << 4;

// Ten bricks in rows of four, 0.3 apart; the last, i = 9, sits at (0.3, 0.6). The farthest centre
// from (0.5, 0.5) is the one at the origin, about 0.71 away, so a circle of radius 1.5 there
// covers all ten. far shares their layer but lies out of reach and is not in the set; other covers
// the first brick on a layer of its own.
class OverlapCircleTest : public ::testing::Test {
 protected:
  OverlapCircleTest() {
    for (int i = 0; i < 10; ++i) {
      GameObject* brick = scene.Wall({0.3f * static_cast<float>(i % 4), 0.3f * static_cast<float>(i / 4)},
                                     {0.2f, 0.2f}, 3);
      bricks.insert(brick->GetComponent<Collider2D>());
    }
    far = scene.Wall({5.0f, 0.0f}, {0.2f, 0.2f}, 3);
    other = scene.Wall({0.0f, 0.0f}, {0.2f, 0.2f}, 4);
  }

  PhysicsScene scene;
  std::set<Collider2D*> bricks;
  GameObject* far;
  GameObject* other;
};

TEST_F(OverlapCircleTest, SevenResultBufferGetsSevenOfTenDistinctOverlaps) {
  std::array<Collider2D*, 7> results{};
  // Must stop the test on a mismatch: slots left unfilled are null, and the message in the loop
  // below reads through the pointer.
  ASSERT_EQ(Physics2D::OverlapCircle({0.5f, 0.5f}, 1.5f, kBricks, results), 7);
  const std::set<Collider2D*> found(results.begin(), results.end());
  EXPECT_EQ(found.size(), 7u);
  for (Collider2D* c : found) EXPECT_TRUE(bricks.count(c)) << c->GameObject().Name();

  // The first seven of the full list, in the same order.
  const std::vector<Collider2D*> all = Physics2D::OverlapCircleAll({0.5f, 0.5f}, 1.5f, kBricks);
  // std::equal reads seven entries of the full list without checking its length, so the size has
  // to be settled first.
  ASSERT_EQ(all.size(), 10u);
  EXPECT_TRUE(std::equal(results.begin(), results.end(), all.begin()));
}

TEST_F(OverlapCircleTest, MaskShapeAndStateDecideWhatCounts) {
  std::array<Collider2D*, 16> results{};
  // Ten bricks and the one wall on layer 4; a mask of 0 further down selects no layer and finds
  // nothing.
  EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0.5f}, 1.5f, kBricks | kOthers, results), 11);
  EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0.5f}, 1.5f, kOthers, results), 1);
  EXPECT_EQ(results[0], other->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0.5f}, 1.5f, 0u, results), 0);
  // Box corners near but outside the circle do not count: the shapes are tested, not their boxes.
  EXPECT_EQ(Physics2D::OverlapCircle({5.25f, 0.25f}, 0.1f, kBricks, results), 0);
  // The box's corner is at (5.1, 0.1), about 0.07 from this centre and so within 0.1. From (5.25,
  // 0.25) it is about 0.21 away.
  EXPECT_EQ(Physics2D::OverlapCircle({5.15f, 0.15f}, 0.1f, kBricks, results), 1);

  (*bricks.begin())->SetEnabled(false);
  // The set is ordered by address, so which brick goes first can vary; any will do, as all ten are
  // in range.
  EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0.5f}, 1.5f, kBricks, results), 9);
  far->Transform().SetPosition({0.5f, 0.5f, 0.0f});  // moved in code, seen without a step
  EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0.5f}, 1.5f, kBricks, results), 10);
}

struct SphereCase {
  glm::vec3 centre;
  float radius;
  std::uint32_t mask;
  bool hit;
};

class CheckSphereTest : public ::testing::TestWithParam<SphereCase> {};

// No step runs between making the colliders and the check, so the query has to see them as soon as
// they are set up.
TEST_P(CheckSphereTest, SphereMeetsTurnedBoxesAndScaledSpheres) {
  PhysicsScene scene;
  GameObject* box = scene.host.Create("Box");
  box->SetLayer(3);
  box->Transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
  box->AddComponent<Engine::BoxCollider>()->size = glm::vec3(2.0f);
  GameObject* ball = scene.host.Create("Sphere");
  ball->SetLayer(3);
  ball->Transform().SetPosition({5.0f, 0.0f, 0.0f});
  ball->Transform().SetLocalScale(glm::vec3(2.0f));
  ball->AddComponent<Engine::SphereCollider>();  // radius 0.5, scaled to 1
  // Its radius of 100 would cover every probe below if it counted. It is not put on layer 3, so
  // the case with all layers is the one that tests that an inactive object is left out.
  GameObject* hidden = scene.host.Create("Hidden");
  hidden->AddComponent<Engine::SphereCollider>()->radius = 100.0f;
  hidden->SetActive(false);

  const SphereCase& c = GetParam();
  EXPECT_EQ(Physics::CheckSphere(c.centre, c.radius, c.mask), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CheckSphereTest,
    ::testing::Values(SphereCase{{1.3f, 0.0f, 0.0f}, 0.1f, kBricks, true},    // the turned box's corner reaches 1.41
                      SphereCase{{1.6f, 0.0f, 0.0f}, 0.1f, kBricks, false},   // beyond it
                      SphereCase{{0.0f, 0.0f, 1.05f}, 0.1f, kBricks, true},   // above the face, within the radius
                      SphereCase{{0.0f, 0.0f, 1.2f}, 0.1f, kBricks, false},
                      SphereCase{{6.05f, 0.0f, 0.0f}, 0.1f, kBricks, true},   // the scaled sphere reaches 6
                      SphereCase{{6.2f, 0.0f, 0.0f}, 0.1f, kBricks, false},
                      SphereCase{{1.3f, 0.0f, 0.0f}, 0.1f, kOthers, false},   // other layers only
                      SphereCase{{20.0f, 0.0f, 0.0f}, 0.1f, Physics::AllLayers, false}));  // the big one is inactive

}  // namespace
