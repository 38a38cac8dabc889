// Trigger overlaps: enter once, stay every step (the first included), exit
// when it ends, and nothing once a side is disabled.
#include <gtest/gtest.h>

#include <array>
#include <glm/geometric.hpp>

#include "PhysicsScene.hpp"

namespace {

using Engine::Collider2D;
using Engine::GameObject;
using Engine::Rigidbody2D;
using Engine::Testing::PhysicsRecorder;
using Engine::Testing::PhysicsScene;

constexpr float kStep = 1.0f / 60.0f;

// Pulls every body that stays inside towards its centre.
class Gate : public Engine::Component {
 public:
  float force = 5.0f;
  void OnTriggerStay(Collider2D& other) override {
    const glm::vec3 d = Transform().Position() - other.Transform().Position();
    const glm::vec3 dir = glm::length(d) < 1e-5f ? glm::vec3(0.0f) : glm::normalize(d);
    other.AttachedRigidbody()->AddForce({dir.x * force, dir.y * force});
  }
};

GameObject* Trigger(PhysicsScene& scene, glm::vec2 size) {
  auto trigger = std::make_unique<GameObject>("Gate");
  auto* box = trigger->AddComponent<Engine::BoxCollider2D>();
  box->size = size;
  box->isTrigger = true;
  trigger->AddComponent<PhysicsRecorder>();
  return scene.Add(std::move(trigger));
}

TEST(TriggerTest, GateForceActsEveryStepWhileTheBallStaysInside) {
  PhysicsScene scene;
  GameObject* gate = Trigger(scene, {4.0f, 4.0f});
  gate->AddComponent<Gate>();
  GameObject* ball = scene.Ball({-1.5f, 0.0f}, {0.0f, 0.0f});
  auto* body = ball->GetComponent<Rigidbody2D>();

  const int steps = 10;
  scene.Steps(steps);
  const auto& gateCalls = *gate->GetComponent<PhysicsRecorder>();
  EXPECT_EQ(gateCalls.Count("enter"), 1);
  EXPECT_EQ(gateCalls.Count("stay"), steps);
  EXPECT_EQ(gateCalls.Count("exit"), 0);
  EXPECT_EQ(gateCalls.calls.front().kind, "enter");
  EXPECT_EQ(ball->GetComponent<PhysicsRecorder>()->Count("stay"), steps);  // both sides hear it
  // Each stay pushes through the following step: steps - 1 pushes so far.
  EXPECT_NEAR(body->Velocity().x, (steps - 1) * 5.0f * kStep, 1e-4f);
  EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-6f);

  // Switched off, the gate neither pulls nor reports, not even an exit.
  gate->GetComponent<Engine::BoxCollider2D>()->SetEnabled(false);
  const glm::vec2 coasting = body->Velocity();
  scene.Steps(5);
  EXPECT_EQ(gateCalls.calls.size(), static_cast<std::size_t>(steps + 1));
  EXPECT_EQ(ball->GetComponent<PhysicsRecorder>()->Count("exit"), 0);
  EXPECT_NEAR(body->Velocity().x, coasting.x + 5.0f * kStep, 1e-4f);  // the last stay's push, then none
}

TEST(TriggerTest, BallPassingThroughEntersStaysAndExitsWithoutBeingPushed) {
  PhysicsScene scene;
  GameObject* gate = Trigger(scene, {1.0f, 1.0f});
  GameObject* ball = scene.Ball({-3.0f, 0.0f}, {6.0f, 0.0f});
  scene.Steps(60);

  const auto& calls = gate->GetComponent<PhysicsRecorder>()->calls;
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.front().kind, "enter");
  EXPECT_EQ(calls.back().kind, "exit");
  const int stays = gate->GetComponent<PhysicsRecorder>()->Count("stay");
  // Overlapping while the centre is within 0.75 of the gate's: 1.5 units at 6 per second.
  EXPECT_NEAR(stays, 15, 1);
  EXPECT_EQ(stays + 2, static_cast<int>(calls.size()));
  EXPECT_EQ(ball->GetComponent<PhysicsRecorder>()->Count("exit"), 1);
  EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->Velocity(), glm::vec2(6.0f, 0.0f));
}

TEST(TriggerTest, BallRunningAlongALongTriggerMeetsItOnce) {
  PhysicsScene scene;
  GameObject* zone = Trigger(scene, {30.0f, 1.0f});  // built from pieces: the ball passes seven joints
  GameObject* ball = scene.Ball({-16.0f, 0.0f}, {30.0f, 0.0f});
  scene.Steps(70);

  const auto& recorder = *zone->GetComponent<PhysicsRecorder>();
  EXPECT_EQ(recorder.Count("enter"), 1);
  EXPECT_EQ(recorder.Count("exit"), 1);
  EXPECT_NEAR(recorder.Count("stay"), 61, 1);  // 30.5 units of overlap at half a unit a step
  EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->Velocity(), glm::vec2(30.0f, 0.0f));
}

TEST(TriggerTest, DeactivatingTheBallInsideEndsTheOverlapSilently) {
  PhysicsScene scene;
  GameObject* gate = Trigger(scene, {4.0f, 4.0f});
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {0.0f, 0.0f});
  scene.Steps(3);
  ball->SetActive(false);
  scene.Steps(3);
  const auto& recorder = *gate->GetComponent<PhysicsRecorder>();
  EXPECT_EQ(recorder.Count("stay"), 3);
  EXPECT_EQ(recorder.Count("exit"), 0);

  ball->SetActive(true);  // back inside: a new overlap
  scene.Steps(2);
  EXPECT_EQ(recorder.Count("enter"), 2);
  EXPECT_EQ(recorder.Count("stay"), 5);
}

// A gate of two triggers in one contact group, side by side along x, each
// 0.5 wide and 1 high, meeting at x = 0.
std::array<GameObject*, 2> GateOfTwoHalves(PhysicsScene& scene) {
  std::array<GameObject*, 2> halves{Trigger(scene, {0.5f, 1.0f}), Trigger(scene, {0.5f, 1.0f})};
  halves[0]->Transform().SetPosition({-0.25f, 0.0f, 0.0f});
  halves[1]->Transform().SetPosition({0.25f, 0.0f, 0.0f});
  halves[1]->GetComponent<Collider2D>()->SetContactGroup(halves[0]->GetComponent<Collider2D>()->Group());
  return halves;
}

TEST(TriggerTest, BallCrossingAGateOfTwoGroupedTriggersMeetsItOnce) {
  PhysicsScene scene;
  GateOfTwoHalves(scene);
  GameObject* ball = scene.Ball({-3.0f, 0.0f}, {6.0f, 0.0f});
  scene.Steps(60);

  const auto& recorder = *ball->GetComponent<PhysicsRecorder>();
  EXPECT_EQ(recorder.Count("enter"), 1);
  EXPECT_EQ(recorder.Count("exit"), 1);
  // As for one gate of the same size: the stays go on where the ball passes from half to half.
  EXPECT_NEAR(recorder.Count("stay"), 15, 1);
  EXPECT_EQ(recorder.calls.front().kind, "enter");
  EXPECT_EQ(recorder.calls.back().kind, "exit");
}

class GateHalfOffTest : public ::testing::TestWithParam<int> {};

TEST_P(GateHalfOffTest, OverlapLastsWhileOneHalfOfTheGroupStaysOn) {
  PhysicsScene scene;
  const std::array<GameObject*, 2> halves = GateOfTwoHalves(scene);
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {0.0f, 0.0f});  // across the seam, inside both halves
  const auto& recorder = *ball->GetComponent<PhysicsRecorder>();
  scene.Steps(3);
  ASSERT_EQ(recorder.Count("stay"), 3);

  const int first = GetParam();
  halves[first]->GetComponent<Collider2D>()->SetEnabled(false);
  scene.Steps(3);
  EXPECT_EQ(recorder.Count("stay"), 6);
  const auto& otherHalf = halves[1 - first]->GetComponent<PhysicsRecorder>()->calls;
  ASSERT_FALSE(otherHalf.empty());
  EXPECT_EQ(otherHalf.back().kind, "stay");

  halves[1 - first]->GetComponent<Collider2D>()->SetEnabled(false);
  scene.Steps(2);
  EXPECT_EQ(recorder.Count("stay"), 6);
  EXPECT_EQ(recorder.Count("enter"), 1);
  EXPECT_EQ(recorder.Count("exit"), 0);
}

INSTANTIATE_TEST_SUITE_P(FirstOff, GateHalfOffTest, ::testing::Values(0, 1));

}  // namespace

namespace {

TEST(TriggerTest, OnlyADynamicBodyMeetsAStaticTrigger) {
  for (auto type : {Engine::RigidbodyType2D::Dynamic, Engine::RigidbodyType2D::Kinematic}) {
    SCOPED_TRACE(Engine::ToString(type));
    PhysicsScene scene;
    GameObject* gate = Trigger(scene, {1.0f, 1.0f});
    GameObject* pickup = scene.Ball({0.0f, 2.0f}, {0.0f, -6.0f});
    pickup->GetComponent<Rigidbody2D>()->SetBodyType(type);
    scene.Steps(60);
    EXPECT_LT(pickup->Transform().Position().y, -2.0f) << "it fell through the gate";
    const bool met = gate->GetComponent<PhysicsRecorder>()->Count("enter") == 1;
    EXPECT_EQ(met, type == Engine::RigidbodyType2D::Dynamic);
  }
}

}  // namespace
