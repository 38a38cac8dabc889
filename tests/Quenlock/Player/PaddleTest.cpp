// The paddle and its finger: the drag that starts the game, the range, which
// finger drives, and how a ball contact is answered (push or gate aim).
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../Support/PlayFixture.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Physics/CircleCollider2D.hpp"
#include "Engine/Physics/Contact2D.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Engine/Render/Camera.hpp"
#include "FreshBroadcasters.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallGate.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Quenlock/Player/Paddle.hpp"
#include "Quenlock/Player/PlayerController.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"

namespace {

using Quenlock::BallSystem::Ball;
using Quenlock::Player::Paddle;
using Quenlock::Player::PlayerController;
using Tessel::Core::GameState;

constexpr float kPixelsPerUnit = 60.0f;  // a camera 16 units high on the 960-pixel screen
const glm::vec2 kCentre{270.0f, 480.0f};  // the screen point over the world origin

// Touches go through the engine's input and are followed by frames, while ball contacts are handed
// straight to the paddle with no physics step between. A test calls MakePaddle first, because the
// paddle pointer is null until then.
class PaddleTest : public PlayTest::PlayFixture {
 protected:
  PaddleTest() {
    host.runtime().System<Engine::PhysicsWorld>()->SetGravity({0.0f, 0.0f});
    Engine::GameObject* camera = host.Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->Transform().SetPosition({0, 0, -10});
    // Half the height of the view: 2 * 8 = 16 units on 960 pixels give the 60 of kPixelsPerUnit,
    // so the two must change together.
    camera->AddComponent<Engine::Camera>()->orthographicSize = 8.0f;
    Engine::GameObject* managers = host.Create("Managers");
    game = managers->AddComponent<Tessel::Core::GameManager>();
    managers->AddComponent<Quenlock::Core::LevelManager>();
  }
  // As a member it is built before the constructor body creates the managers, and destroyed before
  // the base fixture.
  Tessel::Testing::FreshBroadcasters broadcasters;

  Paddle& MakePaddle(glm::vec3 at) {
    paddle = Make("Play/Paddle", at).GetComponent<Paddle>();
    controller = paddle->GetComponent<PlayerController>();
    controller->peddleMoveConstrain = {-3.0f, 3.0f};
    return *paddle;
  }
  // Turns an offset from the world origin into pixels: (1, 0) becomes (330, 480).
  void Touch(Engine::InputEvent::Type type, int touch, glm::vec2 worldOffset = glm::vec2(0.0f)) {
    Engine::InputEvent event;
    event.type = type;
    event.touch = touch;
    event.position = kCentre + worldOffset * kPixelsPerUnit;
    Engine::Input::Current()->Apply(event);
  }
  void Down(int touch, glm::vec2 at = glm::vec2(0.0f)) { Touch(Engine::InputEvent::Type::TouchDown, touch, at); }
  void Move(int touch, glm::vec2 at) { Touch(Engine::InputEvent::Type::TouchMove, touch, at); }
  // With no offset given, the finger is lifted at the screen centre, wherever it last moved.
  void Up(int touch) { Touch(Engine::InputEvent::Type::TouchUp, touch); }

  Ball& BallAt(glm::vec3 at, glm::vec2 velocity) {
    Ball* ball = Make("Ball", at).GetComponent<Ball>();
    ball->rb->SetVelocity(velocity);
    return *ball;
  }
  // The paddle's answer to a contact with the ball, as the physics world hands it over.
  void Contact(Ball& ball) {
    // Only the other object is filled in; the rest of the contact keeps its defaults.
    Engine::Contact2D contact;
    contact.otherObject = &ball.GameObject();
    paddle->OnContact(contact);
  }
  void Gate(glm::vec3 at) { host.Create("Gate")->AddComponent<Quenlock::BallSystem::BallGate>()->Transform().SetPosition(at); }

  Tessel::Core::GameManager* game = nullptr;
  Paddle* paddle = nullptr;
  PlayerController* controller = nullptr;
};

TEST_F(PaddleTest, OnlyADragLongerThanAFifthOfAUnitStartsTheGameAndOnlyOnce) {
  MakePaddle({0, -6, 0});
  host.Frames(1);
  Down(1);
  Move(1, {0.0f, 0.19f});
  host.Frames(2);
  EXPECT_EQ(game->CurrentState(), GameState::PreGame) << "a drag within 0.2 units";
  Move(1, {0.0f, 0.21f});
  host.Frames(2);
  EXPECT_EQ(game->CurrentState(), GameState::InGame);
  // Still beyond the 0.2 units, so a controller that asked for the start on every long drag would
  // ask again here and leave the warning.
  Move(1, {1.0f, 0.5f});
  host.Frames(2);
  EXPECT_FALSE(host.log().Contains(Engine::LogLevel::Warning, "Can't Start")) << "the start is asked once";
  EXPECT_FLOAT_EQ(paddle->TargetPosition().x, 1.0f) << "the finger's vertical travel is ignored";
  EXPECT_FLOAT_EQ(paddle->TargetPosition().y, -6.0f);
}

TEST_F(PaddleTest, TheTargetIsClampedAndThePaddleGlidesThereWithoutOvershoot) {
  MakePaddle({1, -6, 0});
  host.Frames(1);
  Down(1);
  // The paddle starts at 1, so the drag asks for 1 + 5 = 6 and the range cuts it to 3.
  Move(1, {5.0f, 0.0f});
  host.Frames(1);
  EXPECT_FLOAT_EQ(paddle->TargetPosition().x, 3.0f);
  float highest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    host.Frames(1);
    // The peak is taken on each frame, since a paddle that overshot and came back would still pass
    // the check of its final place.
    highest = std::max(highest, paddle->Transform().Position().x);
  }
  EXPECT_NEAR(paddle->Transform().Position().x, 3.0f, 1e-3f);
  EXPECT_LE(highest, 3.0f + 1e-4f);
}

TEST_F(PaddleTest, TheLatestFingerDrivesAndLiftingItStopsTheDrive) {
  MakePaddle({0, -6, 0});
  host.Frames(1);
  Down(1);
  Down(2, {1.0f, 0.0f});
  Move(1, {-2.0f, 0.0f});  // the first finger no longer drives
  // The drag counts from where this finger went down: 0 + (2 - 1) = 1. Following the finger's own
  // place would give 2, and following the first finger -2.
  Move(2, {2.0f, 0.0f});
  host.Frames(2);
  EXPECT_FLOAT_EQ(paddle->TargetPosition().x, 1.0f);
  Up(1);
  // No frame runs between a lift and these checks, so IsMoving has to change as the event is
  // applied.
  EXPECT_TRUE(paddle->IsMoving());
  Up(2);
  EXPECT_FALSE(paddle->IsMoving()) << "stopped although the first finger is still down";
  Move(1, {-3.0f, 0.0f});
  host.Frames(2);
  EXPECT_FLOAT_EQ(paddle->TargetPosition().x, 1.0f) << "the first finger does not take over again";
}

TEST_F(PaddleTest, ABallNearTheCentreIsAimedAtTheNearestGateWithinTwoUnits) {
  MakePaddle({0, -6, 0});
  Gate({2.0f, -2.0f, 0.0f});   // exactly 2 units away: not a candidate
  Gate({-1.5f, -3.0f, 0.0f});  // the nearest
  Gate({1.5f, -1.0f, 0.0f});   // as near: the first listed wins
  host.Frames(1);

  Ball& offCentre = BallAt({0.3f, -5.8f, 0.0f}, {0.0f, 4.0f});
  Contact(offCentre);
  // The push adds 6 to the upward speed: 4 + 6 = 10, which is also the ball's full speed.
  EXPECT_NEAR(offCentre.Velocity().y, 10.0f, 1e-4f) << "0.3 off the centre: the upward push only";

  Ball& central = BallAt({0.1f, -5.8f, 0.0f}, {0.0f, 4.0f});
  Contact(central);
  // The aim itself starts at the ball, unlike the choice of the gate. The direction (-1.6, 2.8)
  // scaled to length 6, plus half the old velocity, is about (-2.98, 7.21); brought to speed 10 it
  // is about (-3.82, 9.24).
  const glm::vec2 toGate = glm::normalize(glm::vec2(-1.5f, -3.0f) - glm::vec2(0.1f, -5.8f));
  const glm::vec2 expected = glm::normalize(6.0f * toGate + 0.5f * glm::vec2(0.0f, 4.0f)) * 10.0f;
  EXPECT_NEAR(central.Velocity().x, expected.x, 1e-3f);
  EXPECT_NEAR(central.Velocity().y, expected.y, 1e-3f);
}

TEST_F(PaddleTest, WithoutGatesEveryContactPushesUpCappedAtTheBallsSpeed) {
  MakePaddle({0, -6, 0});
  host.Frames(1);
  // (1, 1) becomes (1, 7), about 7.07 long, so the cap does not touch it and x stays as it was.
  Ball& slow = BallAt({0.0f, -5.8f, 0.0f}, {1.0f, 1.0f});
  Contact(slow);
  EXPECT_NEAR(slow.Velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(slow.Velocity().y, 7.0f, 1e-4f);
  // Already at speed 10; the push makes it (6, 14), about 15.2 long, which is cut back to 10.
  Ball& fast = BallAt({0.0f, -5.8f, 0.0f}, {6.0f, 8.0f});
  Contact(fast);
  EXPECT_NEAR(glm::length(fast.Velocity()), 10.0f, 1e-4f);
}

}  // namespace
