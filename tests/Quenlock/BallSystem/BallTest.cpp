// The ball's own rules: speed keeping, the nudge's direction, the stopped
// state, facing the flight, and what a contact damages.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "../Support/PlayFixture.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/IHittable.hpp"

namespace {

using Quenlock::BallSystem::Ball;

// Each test puts a velocity straight on the body of one ball made from the Ball template, then
// calls a single rule or runs frames, and reads the velocity back. Gravity is off, so only the
// ball's rules and its contacts change that velocity. The checks take mainSpeed as 10 and a frame
// as a sixtieth of a second, and a change to either shifts the expected numbers.
class BallRules : public PlayTest::PlayFixture {
 protected:
  BallRules() {
    host.runtime().System<Engine::PhysicsWorld>()->SetGravity({0.0f, 0.0f});
    ball = Make("Ball", {0, 0, 0}).GetComponent<Ball>();
  }
  // Writes to the body without going through the ball's speed rules, so a test can start below
  // mainSpeed or far above it.
  void SetVelocity(glm::vec2 v) { ball->rb->SetVelocity(v); }
  glm::vec2 Velocity() const { return ball->Velocity(); }

  Ball* ball = nullptr;
};

// Counts the hits it takes.
class HitCounter : public Engine::Component, public Quenlock::BallSystem::IHittable {
 public:
  // Forced and plain hits are counted apart, so a test can also tell which kind a contact dealt.
  void Damage(Ball&, bool force) override { ++(force ? forced : hits); }
  void Damage(bool force) override { ++(force ? forced : hits); }
  int hits = 0;
  int forced = 0;
};

TEST_F(BallRules, SpeedIsKeptWithoutEverScalingUpAnAddedVelocity) {
  SetVelocity({0.0f, 0.0f});
  ball->UpdateVelocity();
  EXPECT_EQ(Velocity(), glm::vec2(0.0f)) << "a ball at rest stays at rest";

  // The length of (3, 4) is 5, so reaching 10 doubles both parts to (6, 8).
  SetVelocity({3.0f, 4.0f});
  ball->UpdateVelocity();
  EXPECT_NEAR(Velocity().x, 6.0f, 1e-4f);
  EXPECT_NEAR(Velocity().y, 8.0f, 1e-4f);

  // (4, 1) has length 4.12, under the cap of 10, so AddVelocity leaves it alone, while
  // UpdateVelocity would have raised it.
  SetVelocity({4.0f, 0.0f});
  ball->AddVelocity({0.0f, 1.0f});
  EXPECT_NEAR(glm::length(Velocity()), std::sqrt(17.0f), 1e-4f) << "slower than mainSpeed: kept";

  SetVelocity({0.0f, 9.0f});
  ball->AddVelocity({0.0f, 6.0f});
  EXPECT_NEAR(Velocity().y, 10.0f, 1e-4f) << "faster than mainSpeed: capped";

  SetVelocity({0.0f, -10.0f});
  // The sum (6, -5) has length 7.81 and is scaled up to about (7.68, -6.40). Scaling keeps the
  // ratio of y to x, which is why the ratio is checked.
  ball->HitPaddle({6.0f, 0.0f});  // (6, 0) + 0.5 (0, -10), then at mainSpeed
  EXPECT_NEAR(glm::length(Velocity()), 10.0f, 1e-4f);
  EXPECT_NEAR(Velocity().y / Velocity().x, -5.0f / 6.0f, 1e-4f);
}

TEST_F(BallRules, TheNudgePushesFurtherAlongTheVerticalDirectionTheBallHas) {
  for (int i = 0; i < 50; ++i) {
    // The push is random, so it is tried many times, and the velocity is set anew each time
    // because pushes would otherwise add up.
    SetVelocity({5.0f, 0.0f});
    ball->AddRandomVelocity();
    ASSERT_GE(Velocity().y, 0.0f) << "a level flight is nudged up (or not at all)";
    ASSERT_LE(Velocity().y, 1.0f);
    SetVelocity({5.0f, -2.0f});
    ball->AddRandomVelocity();
    ASSERT_LE(Velocity().y, -2.0f);
    ASSERT_GE(Velocity().y, -3.0f);
  }
}

TEST_F(BallRules, TheNudgeTurnsAStraightUpOrDownFlightOutToTheLeastSidewaysAngle) {
  const float least = Ball::kMinSidewaysDegrees;
  struct Case {
    glm::vec2 velocity;
    float side;  // the sign of x after the nudge; 0: either side
  } cases[] = {{{0.0f, 10.0f}, 0.0f}, {{0.0f, -10.0f}, 0.0f}, {{0.2f, -9.9f}, 1.0f}, {{-0.1f, 9.0f}, -1.0f}};
  for (const Case& c : cases)
    for (int i = 0; i < 20; ++i) {
      SetVelocity(c.velocity);
      ball->Nudge();
      const glm::vec2 v = Velocity();
      // The angle from the vertical: 0 for a straight flight, about 1.2 degrees for (0.2, -9.9).
      // The absolute values make up, down, left and right measure alike.
      const float fromUpright = glm::degrees(std::atan2(std::abs(v.x), std::abs(v.y)));
      ASSERT_NEAR(fromUpright, least, 1e-3f) << "from " << c.velocity.x << ", " << c.velocity.y;
      ASSERT_EQ(v.y > 0.0f, c.velocity.y > 0.0f) << "keeps its vertical direction";
      if (c.side != 0.0f) {
        ASSERT_EQ(v.x > 0.0f, c.side > 0.0f) << "leans further to its own side";
      }
      ASSERT_LE(glm::length(v), 10.0f + 1e-3f);
      ASSERT_GE(glm::length(v), glm::length(c.velocity) - 1e-3f);
    }
  // This flight is already 37 degrees off the vertical, so it is not turned. Even with a full push
  // of 1 it is (3, 5), length 5.83, below the cap, so x stays exactly 3.
  SetVelocity({3.0f, 4.0f});
  ball->Nudge();
  EXPECT_EQ(Velocity().x, 3.0f) << "a slanted flight only gets its vertical push";

  // A ball flying straight up and down between two walls leaves that line.
  SetVelocity({0.0f, 10.0f});
  // One frame more than the 0.5 s between nudges, so here the ball's own update does the nudging.
  host.Frames(31);
  EXPECT_GT(std::abs(Velocity().x), 0.5f);
}

TEST_F(BallRules, AStoppedBallNeitherNudgesNorTurnsAndAMovingOneNudgesTwiceASecond) {
  ball->bodyFaceVelocity = true;
  ball->Stop();
  EXPECT_TRUE(ball->rb->IsKinematic());
  const glm::quat rest = ball->Transform().Rotation();
  // A full second, long enough for two nudges if the stopped ball made them.
  host.Frames(60);
  EXPECT_EQ(Velocity(), glm::vec2(0.0f));
  EXPECT_EQ(ball->Transform().Rotation(), rest);

  ball->Play();
  EXPECT_FALSE(ball->rb->IsKinematic());
  host.Frames(1);
  EXPECT_NEAR(ball->Transform().EulerAngles().z, 270.0f, 1e-3f) << "a dynamic ball at rest faces -90 degrees";

  SetVelocity({10.0f, 0.0f});
  // With the frame above this is 27 frames after Play, short of 30; the six below bring it to 33,
  // past the first nudge and before the second.
  host.Frames(26);  // the first nudge comes 0.5 s (30 frames) after Play
  EXPECT_EQ(Velocity().y, 0.0f);
  host.Frames(6);
  EXPECT_GT(Velocity().y, 0.0f);
  const float angle = glm::degrees(std::atan2(Velocity().y, Velocity().x)) - 90.0f;
  host.Frames(1);
  // Euler angles may read 275 where the computed angle is -85. The remainder by 360 makes such a
  // pair differ by 0.
  EXPECT_NEAR(std::remainder(ball->Transform().EulerAngles().z - angle, 360.0f), 0.0f, 1.0f) << "faces its flight";
}

TEST_F(BallRules, AContactDamagesABrickOrHittableOnceAndKeepsTheSpeed) {
  struct Case {
    const char* tag;
    bool withHittable;
    int hits;
  };
  // The tag and the component must both be there: a hittable without the tag takes no hit, and a
  // tagged wall without the component still bounces the ball.
  for (const Case c : {Case{"Brick", true, 1}, Case{"Hittable", true, 1}, Case{"Untagged", true, 0},
                       Case{"Brick", false, 0}}) {
    SCOPED_TRACE(c.tag);
    Engine::GameObject* wall = host.Create(std::string("Wall ") + c.tag);
    wall->SetTag(c.tag);
    wall->Transform().SetPosition({1.0f, 0.0f, 0.0f});
    wall->AddComponent<Engine::BoxCollider2D>()->size = {0.2f, 4.0f};
    HitCounter* counter = c.withHittable ? wall->AddComponent<HitCounter>() : nullptr;
    ball->Transform().SetPosition({0.0f, 0.0f, 0.0f});
    // Starting at 4 shows that the contact itself brings the ball to 10, since a plain bounce
    // would not speed it up.
    SetVelocity({4.0f, 0.0f});
    host.Frames(30);
    EXPECT_LT(Velocity().x, -9.0f) << "bounced back";
    EXPECT_NEAR(glm::length(Velocity()), 10.0f, 1e-3f) << "at mainSpeed";
    if (counter) {
      EXPECT_EQ(counter->hits, c.hits);
      EXPECT_EQ(counter->forced, 0);
    }
    // The next round puts its wall in the same place, so this one has to be gone first.
    Engine::GameObject::Destroy(wall);
    host.Frames(1);
  }
}

// Walls and the paddle stop a ball at any speed: balls are swept against them.
TEST_F(BallRules, NoBallPassesAWallOrThePaddleAtAnySpeed) {
  Engine::GameObject* wall = host.Create("Wall");
  wall->Transform().SetPosition({3.0f, 0.0f, 0.0f});
  auto* box = wall->AddComponent<Engine::BoxCollider2D>();
  box->size = {0.2f, 40.0f};
  Engine::GameObject& paddle = Make("Play/Paddle", {0.0f, -3.0f, 0.0f});
  host.Frames(1);
  // At 3000 units a second a ball covers 50 units in one frame, far more than the 0.2 thickness of
  // the wall, so checking only end positions would miss it.
  for (const float speed : {50.0f, 400.0f, 3000.0f}) {
    SCOPED_TRACE(speed);
    ball->Transform().SetPosition({0.0f, 0.0f, 0.0f});
    SetVelocity({speed, 0.0f});
    host.Frames(20);
    // The near face of the wall is at 3 - 0.1 = 2.9, and the ball's centre must stay before it.
    EXPECT_LT(ball->Transform().Position().x, 2.9f) << "through the wall";
    ball->Transform().SetPosition({0.0f, 0.0f, 0.0f});
    SetVelocity({0.0f, -speed});
    host.Frames(20);
    EXPECT_GT(ball->Transform().Position().y, paddle.Transform().Position().y) << "through the paddle";
  }
}

}  // namespace
