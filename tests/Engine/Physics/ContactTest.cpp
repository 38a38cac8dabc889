// Contacts arrive after the step: velocities are the solved ones, both sides
// and the rigid body's object hear them, and a callback may take a ball out of
// play without harm to what is still queued.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/Time.hpp"
#include "PhysicsScene.hpp"

namespace {

using Engine::Contact2D;
using Engine::GameObject;
using Engine::Testing::PhysicsRecorder;
using Engine::Testing::PhysicsScene;

constexpr float kTolerance = 0.05f;

TEST(ContactTest, BallSeesItsBounceAndBothSidesSeeTheContact) {
  PhysicsScene scene;
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {5.0f, 0.0f});
  GameObject* wall = scene.Wall({2.0f, 0.0f}, {0.5f, 4.0f});
  scene.Steps(30);

  const auto& ballCalls = ball->GetComponent<PhysicsRecorder>()->calls;
  ASSERT_EQ(ballCalls.size(), 1u);
  const PhysicsRecorder::Call& hit = ballCalls[0];
  EXPECT_EQ(hit.other, "Wall");
  EXPECT_NEAR(hit.velocity.x, -5.0f, kTolerance);  // already bounced
  EXPECT_NEAR(hit.velocity.y, 0.0f, kTolerance);
  EXPECT_NEAR(hit.contact.normal.x, -1.0f, 1e-4f);  // from the wall towards the ball
  EXPECT_NEAR(hit.contact.relativeVelocity.x, 5.0f, kTolerance);
  ASSERT_GE(hit.contact.pointCount, 1);
  EXPECT_NEAR(hit.contact.points[0].x, 1.75f, kTolerance);
  EXPECT_EQ(hit.contact.otherObject, wall);
  EXPECT_EQ(hit.contact.rigidbody, ball->GetComponent<Engine::Rigidbody2D>());
  EXPECT_EQ(hit.contact.otherRigidbody, nullptr);

  const auto& wallCalls = wall->GetComponent<PhysicsRecorder>()->calls;
  ASSERT_EQ(wallCalls.size(), 1u);
  EXPECT_EQ(wallCalls[0].contact.otherObject, ball);
  EXPECT_NEAR(wallCalls[0].contact.normal.x, 1.0f, 1e-4f);
  EXPECT_NEAR(wallCalls[0].contact.relativeVelocity.x, -5.0f, kTolerance);
  EXPECT_LT(ball->Transform().Position().x, 1.75f);
}

TEST(ContactTest, BounceThresholdDecidesWhetherASlowImpactBounces) {
  // A ball that grazes a wall at 0.5 units per second across it: with the
  // default threshold it slides along the wall, with 0 it bounces off.
  for (const float threshold : {1.0f, 0.0f}) {
    PhysicsScene scene;
    scene.bouncy.bounceThreshold = threshold;
    GameObject* ball = scene.Ball({1.5f, 0.0f}, {0.5f, 8.0f});
    scene.Wall({2.0f, 0.0f}, {0.5f, 40.0f});
    scene.Steps(60);
    const float across = ball->GetComponent<Engine::Rigidbody2D>()->Velocity().x;
    if (threshold > 0.0f) EXPECT_NEAR(across, 0.0f, kTolerance) << "slides along the wall";
    else EXPECT_NEAR(across, -0.5f, kTolerance) << "bounces off";
  }
}

TEST(ContactTest, ColliderOnAChildReportsToItsObjectAndTheBodyObject) {
  PhysicsScene scene;
  auto root = std::make_unique<GameObject>("BallRoot");
  root->AddComponent<Engine::Rigidbody2D>();
  root->AddComponent<PhysicsRecorder>();
  auto child = std::make_unique<GameObject>("Shape");
  child->AddComponent<Engine::CircleCollider2D>()->radius = 0.25f;
  child->AddComponent<PhysicsRecorder>();
  root->AddChild(std::move(child));
  GameObject* ball = scene.Add(std::move(root));
  ball->GetComponent<Engine::Rigidbody2D>()->SetVelocity({5.0f, 0.0f});
  GameObject* wall = scene.Wall({2.0f, 0.0f}, {0.5f, 4.0f});
  scene.Steps(30);

  EXPECT_EQ(ball->GetComponent<PhysicsRecorder>()->Count("contact"), 1);
  EXPECT_EQ(ball->Child(0)->GetComponent<PhysicsRecorder>()->Count("contact"), 1);
  const auto& wallCalls = wall->GetComponent<PhysicsRecorder>()->calls;
  ASSERT_EQ(wallCalls.size(), 1u);
  EXPECT_EQ(wallCalls[0].contact.otherObject, ball);  // the body's object, not the shape's
  EXPECT_EQ(wallCalls[0].contact.otherCollider->GameObject().Name(), "Shape");
}

// Runs its job once, from inside its first contact callback.
class OnFirstContact : public Engine::Component {
 public:
  std::function<void()> job;
  void OnContact(const Contact2D&) override {
    if (job) std::exchange(job, nullptr)();
  }
};

TEST(ContactTest, ACallbackMayMakeBodiesAndSwitchCollidersOn) {
  PhysicsScene scene;
  scene.Ball({0.0f, 0.0f}, {5.0f, 0.0f});
  GameObject* wall = scene.Wall({2.0f, 0.0f}, {0.5f, 4.0f});
  GameObject* back = scene.Wall({-2.0f, 0.0f}, {0.5f, 4.0f});
  auto* backCollider = back->GetComponent<Engine::BoxCollider2D>();
  backCollider->SetEnabled(false);
  GameObject* made = nullptr;
  wall->AddComponent<OnFirstContact>()->job = [&] {
    made = scene.Ball({5.0f, 0.0f}, {5.0f, 0.0f});
    backCollider->SetEnabled(true);
  };
  scene.Steps(80);

  ASSERT_NE(made, nullptr);
  EXPECT_GT(made->Transform().Position().x, 7.0f) << "the body made in the callback moves from the next step";
  EXPECT_EQ(back->GetComponent<PhysicsRecorder>()->Count("contact"), 1) << "the wall switched on stops the ball";
}

enum class Removal { None, Deactivate, Destroy };

// Takes the other side out of play from inside its contact callback.
class Remover : public Engine::Component {
 public:
  Removal removal = Removal::None;
  std::vector<long long> heardInFrames;
  void OnContact(const Contact2D& contact) override {
    heardInFrames.push_back(Engine::Time::FrameCount());
    if (removal == Removal::Destroy) GameObject::Destroy(contact.otherObject);
    else if (removal == Removal::Deactivate) contact.otherObject->SetActive(false);
  }
};

class ContactRemovalTest : public ::testing::TestWithParam<Removal> {};

TEST_P(ContactRemovalTest, BallTakenOutInsideTheCallbackHearsNothingMore) {
  PhysicsScene scene;
  // The ball lands on the seam of two walls: two contacts begin in one step.
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {0.0f, -5.0f});
  GameObject* left = scene.Wall({-0.5f, -1.0f}, {1.0f, 0.5f});
  GameObject* right = scene.Wall({0.5f, -1.0f}, {1.0f, 0.5f});
  for (GameObject* wall : {left, right}) wall->AddComponent<Remover>()->removal = GetParam();
  Engine::Ref<GameObject> ballRef(ball);
  const glm::vec3 before = ball->Transform().Position();

  scene.Steps(20);

  std::vector<long long> heard = left->GetComponent<Remover>()->heardInFrames;
  const auto& more = right->GetComponent<Remover>()->heardInFrames;
  heard.insert(heard.end(), more.begin(), more.end());
  if (GetParam() == Removal::None) {
    ASSERT_EQ(heard.size(), 2u);  // both walls, in the same step
    EXPECT_EQ(heard[0], heard[1]);
    EXPECT_GT(ball->Transform().Position().y, before.y - 0.5f);  // bounced back up
    return;
  }
  EXPECT_EQ(heard.size(), 1u);  // the second contact was about a ball already gone
  if (GetParam() == Removal::Destroy) {
    EXPECT_FALSE(ballRef);
    return;
  }
  ASSERT_TRUE(ballRef);
  EXPECT_FALSE(ball->ActiveSelf());
  const glm::vec3 stopped = ball->Transform().Position();
  EXPECT_LT(stopped.y, before.y);
  scene.Steps(10);
  EXPECT_EQ(ball->Transform().Position(), stopped);  // its body is off
}

INSTANTIATE_TEST_SUITE_P(Removals, ContactRemovalTest,
                         ::testing::Values(Removal::None, Removal::Deactivate, Removal::Destroy));

}  // namespace
