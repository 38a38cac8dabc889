// Bodies moved by the world, by MovePosition, by forces and by code.
#include <gtest/gtest.h>

#include "Engine/Physics/Physics2D.hpp"
#include "PhysicsScene.hpp"

namespace {

using Engine::GameObject;
using Engine::Rigidbody2D;
using Engine::RigidbodyType2D;
using Engine::Testing::PhysicsRecorder;
using Engine::Testing::PhysicsScene;

constexpr float kStep = 1.0f / 60.0f;

// Raises its kinematic body by speed units per second through MovePosition.
class Lift : public Engine::Component {
 public:
  float speed = 3.0f;
  float y = 0.0f;
  void OnPhysicsStep() override {
    y += speed * kStep;
    GetComponent<Rigidbody2D>()->MovePosition({0.0f, y});
  }
};

TEST(Rigidbody2DTest, KinematicPaddleMovedByPositionPushesABall) {
  PhysicsScene scene;
  auto paddle = std::make_unique<GameObject>("Paddle");
  paddle->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  paddle->AddComponent<Engine::BoxCollider2D>()->size = {2.0f, 0.5f};
  paddle->AddComponent<Lift>();
  GameObject* livePaddle = scene.Add(std::move(paddle));
  GameObject* ball = scene.Ball({0.0f, 0.6f}, {0.0f, 0.0f});

  scene.Steps(30);

  const float paddleY = livePaddle->Transform().Position().y;
  EXPECT_NEAR(paddleY, livePaddle->GetComponent<Lift>()->y, 1e-4f);  // the body reached each target
  EXPECT_EQ(livePaddle->GetComponent<Rigidbody2D>()->Velocity(), glm::vec2(0.0f));  // given back after the step
  EXPECT_GE(ball->Transform().Position().y, paddleY + 0.25f + 0.25f - 0.02f);  // above the paddle's top
  EXPECT_GT(ball->GetComponent<Rigidbody2D>()->Velocity().y, 2.5f);           // pushed up
  EXPECT_GE(ball->GetComponent<PhysicsRecorder>()->Count("contact"), 1);
  EXPECT_EQ(ball->GetComponent<PhysicsRecorder>()->calls[0].other, "Paddle");
}

TEST(Rigidbody2DTest, KinematicSwitchKeepsOrClearsVelocityAsTold) {
  PhysicsScene scene;
  scene.world.SetGravity({0.0f, -10.0f});
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {3.0f, 0.0f});
  auto* body = ball->GetComponent<Rigidbody2D>();

  body->SetKinematic(true);  // a kinematic body keeps its velocity and ignores gravity
  scene.Steps(60);
  EXPECT_NEAR(ball->Transform().Position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(ball->Transform().Position().y, 0.0f, 1e-6f);

  body->SetVelocity({0.0f, 0.0f});  // a stopped ball: kinematic and still
  scene.Steps(10);
  EXPECT_NEAR(ball->Transform().Position().x, 3.0f, 1e-3f);

  body->SetKinematic(false);  // playing again leaves the velocity alone; gravity takes over
  EXPECT_EQ(body->Velocity(), glm::vec2(0.0f));
  EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
  scene.Steps(30);
  EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-6f);
  EXPECT_NEAR(body->Velocity().y, -5.0f, 0.01f);
}

TEST(Rigidbody2DTest, ABodyEnabledAgainIsAwakeAsANewOneIs) {
  PhysicsScene scene;
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {0.0f, 0.0f});
  auto* body = ball->GetComponent<Rigidbody2D>();
  scene.Steps(60);  // a second at rest: the world lets it sleep
  ASSERT_FALSE(body->IsAwake());
  ball->SetActive(false);
  ball->SetActive(true);
  EXPECT_TRUE(body->IsAwake());
  scene.world.SetGravity({0.0f, -10.0f});
  scene.Steps(1);
  EXPECT_LT(body->Velocity().y, 0.0f) << "gravity takes it at once";
}

TEST(Rigidbody2DTest, ForceActsForOneStepOnTheGivenMass) {
  PhysicsScene scene;
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {0.0f, 0.0f});
  auto* body = ball->GetComponent<Rigidbody2D>();
  body->SetMass(2.0f);
  body->AddForce({12.0f, 0.0f});
  scene.Steps(1);
  EXPECT_NEAR(body->Velocity().x, 12.0f / 2.0f * kStep, 1e-5f);
  scene.Steps(5);  // no further push
  EXPECT_NEAR(body->Velocity().x, 12.0f / 2.0f * kStep, 1e-5f);
}

TEST(Rigidbody2DTest, BodiesFollowObjectsMovedInCode) {
  PhysicsScene scene;
  GameObject* wall = scene.Wall({5.0f, 0.0f}, {0.5f, 4.0f});
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {5.0f, 0.0f});
  wall->Transform().SetPosition({2.0f, 0.0f, 0.0f});  // a collider without a body follows its object
  scene.Steps(30);
  EXPECT_EQ(ball->GetComponent<PhysicsRecorder>()->Count("contact"), 1);
  EXPECT_LT(ball->Transform().Position().x, 1.75f);

  // A dynamic body moved in code (z kept) goes on from its new place.
  ball->Transform().SetPosition({-10.0f, 3.0f, 1.5f});
  scene.Steps(1);
  const glm::vec3 p = ball->Transform().Position();
  EXPECT_NEAR(p.x, -10.0f - 5.0f * kStep, 1e-3f);
  EXPECT_NEAR(p.y, 3.0f, 1e-4f);
  EXPECT_EQ(p.z, 1.5f);
}

}  // namespace
