// A collider, and a contact group of colliders, meets another in one contact
// from the first of their shape pairs that touches until the last parts: a
// ball landing on a seam between two of its shapes hears it once.
#include <gtest/gtest.h>

#include <array>

#include "PhysicsScene.hpp"

namespace {

using Engine::Collider2D;
using Engine::GameObject;
using Engine::Testing::PhysicsRecorder;
using Engine::Testing::PhysicsScene;

constexpr float kTolerance = 0.05f;

// Two boxes of `size` side by side, meeting at the object's origin.
class TwoBoxes : public Collider2D {
 public:
  glm::vec2 size{1.0f, 0.5f};

 protected:
  void BuildShape(Engine::ShapeSink& sink) const override {
    for (const float left : {-size.x, 0.0f}) {
      const glm::vec2 low(left, -size.y / 2), high(left + size.x, size.y / 2);
      sink.Polygon(std::array{low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)});
    }
  }
};

enum class Floor { OneColliderTwoBoxes, TwoCollidersOneGroup, TwoCollidersTwoGroups };

struct SeamCase {
  Floor floor;
  int contacts;
};

// A floor of two boxes 1 x 0.5 whose seam is at x = 0, its top at y = -0.75.
// Returns the floor's first object.
GameObject* MakeFloor(PhysicsScene& scene, Floor floor) {
  if (floor == Floor::OneColliderTwoBoxes) {
    auto object = std::make_unique<GameObject>("Wall");
    object->Transform().SetPosition({0.0f, -1.0f, 0.0f});
    object->AddComponent<TwoBoxes>()->material = &scene.bouncy;
    return scene.Add(std::move(object));
  }
  GameObject* left = scene.Wall({-0.5f, -1.0f}, {1.0f, 0.5f});
  GameObject* right = scene.Wall({0.5f, -1.0f}, {1.0f, 0.5f});
  if (floor == Floor::TwoCollidersOneGroup)
    right->GetComponent<Collider2D>()->SetContactGroup(left->GetComponent<Collider2D>()->Group());
  return left;
}

class SeamTest : public ::testing::TestWithParam<SeamCase> {};

TEST_P(SeamTest, BallLandingOnTheSeamHearsOneContactPerGroup) {
  PhysicsScene scene;
  MakeFloor(scene, GetParam().floor);
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {0.0f, -5.0f});
  scene.Steps(20);

  const auto& calls = ball->GetComponent<PhysicsRecorder>()->calls;
  ASSERT_EQ(static_cast<int>(calls.size()), GetParam().contacts);
  for (const PhysicsRecorder::Call& hit : calls) {
    EXPECT_EQ(hit.kind, "contact");
    EXPECT_EQ(hit.contact.otherCollider->GameObject().Name(), "Wall");
    EXPECT_NEAR(hit.contact.normal.y, 1.0f, 1e-4f);  // from the floor up to the ball
    EXPECT_NEAR(hit.contact.relativeVelocity.y, -5.0f, kTolerance);
    ASSERT_GE(hit.contact.pointCount, 1);
    EXPECT_NEAR(hit.contact.points[0].y, -0.75f, kTolerance);
    EXPECT_NEAR(hit.velocity.y, 5.0f, kTolerance);  // bounced
  }
}

INSTANTIATE_TEST_SUITE_P(Floors, SeamTest,
                         ::testing::Values(SeamCase{Floor::OneColliderTwoBoxes, 1},
                                           SeamCase{Floor::TwoCollidersOneGroup, 1},
                                           SeamCase{Floor::TwoCollidersTwoGroups, 2}));

TEST(ContactGroupTest, BallThatLeavesAndComesBackHearsANewContact) {
  PhysicsScene scene;
  MakeFloor(scene, Floor::OneColliderTwoBoxes);
  scene.Wall({0.0f, 1.5f}, {2.0f, 0.5f});  // a ceiling: its underside at y = 1.25
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {0.0f, -5.0f});
  const auto& calls = ball->GetComponent<PhysicsRecorder>()->calls;
  // Floor at 0.1 s, ceiling at 0.4 s, floor again at 0.7 s.
  scene.Steps(15);
  ASSERT_EQ(calls.size(), 1u);
  scene.Steps(30);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_GT(calls[0].velocity.y, 0.0f);
  EXPECT_LT(calls[1].velocity.y, 0.0f);
  EXPECT_EQ(calls[2].contact.otherCollider, calls[0].contact.otherCollider);
  EXPECT_GT(calls[2].velocity.y, 0.0f);
}

TEST(ContactGroupTest, ColliderRebuiltUnderARestingBallKeepsItsContact) {
  PhysicsScene scene;
  scene.world.SetGravity({0.0f, -10.0f});
  auto* floor = MakeFloor(scene, Floor::OneColliderTwoBoxes)->GetComponent<TwoBoxes>();
  GameObject* ball = scene.Ball({0.3f, -0.49f}, {0.0f, 0.0f});
  for (Collider2D* c : {static_cast<Collider2D*>(floor), ball->GetComponent<Collider2D>()}) {
    c->material = nullptr;  // no bounce: the ball rests
    c->Rebuild();
  }
  scene.Steps(20);
  const auto& calls = ball->GetComponent<PhysicsRecorder>()->calls;
  ASSERT_EQ(calls.size(), 1u);

  for (int i = 0; i < 3; ++i) {
    floor->size.x += 0.1f;  // the same place under the ball, new shapes
    floor->Rebuild();
    scene.Steps(2);
  }
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_NEAR(ball->Transform().Position().y, -0.5f, kTolerance);

  floor->SetEnabled(false);  // gone for a step and more: the ball falls and meets it anew
  scene.Steps(3);
  floor->SetEnabled(true);
  scene.Steps(20);
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
