// Power-up releases: the chance and the minimum delay of pixel changes, the
// sources that always release, the trigger that fires once, the shredder,
// and what the paddle's catcher does with each kind.
#include <gtest/gtest.h>

#include "../Support/PlayFixture.hpp"
#include "Engine/Core/Random.hpp"
#include "Engine/Data/Assets.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Physics/CircleCollider2D.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Pixels/StampShape.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/Player/PlayerPowerUpInteractor.hpp"
#include "Quenlock/Player/PlayerShooter.hpp"
#include "Quenlock/PowerUpSystem/PowerUp.hpp"
#include "Quenlock/PowerUpSystem/PowerUpItem.hpp"
#include "Quenlock/PowerUpSystem/PowerUpManager.hpp"
#include "Quenlock/PowerUpSystem/PowerUpShredder.hpp"
#include "Quenlock/PowerUpSystem/PowerUpTrigger.hpp"

namespace {

using Quenlock::PowerUpSystem::PowerUp;
using Quenlock::PowerUpSystem::PowerUpItem;
using Quenlock::PowerUpSystem::PowerUpManager;
using Quenlock::PowerUpSystem::PowerUpType;

class PowerUps : public PlayTest::PlayFixture {
 protected:
  PowerUps() : balls(MakeBallManager()) {
    manager = host.Create("Power-Up Manager")->AddComponent<PowerUpManager>();
    for (const char* name : {"PowerUps/ThreeBall", "PowerUps/Power", "PowerUps/Shooter"})
      manager->powerUps.emplace_back(Engine::Assets::Load<PowerUpItem>(name));
    picture = &MakePicture({0, 0, 0}, 20.0f);
    host.Frames(1);  // the waiting first ball: one ball in play
  }
  ~PowerUps() override {
    for (const auto& item : manager->powerUps) item->spawnChance = 0.25f;  // assets outlive the test
  }
  // One stamp that changes the picture's pixels: one modified-pixels event.
  void ChangePixels() {
    static const Engine::StampShape square = Engine::StampShape::Square(4);
    const glm::vec2 at(Engine::Random::Range(-9.0f, 9.0f), Engine::Random::Range(-9.0f, 9.0f));
    picture->Stamp(Engine::PaintMode::Cut, at, {0.3f, 0.3f}, 0.0f, square, Engine::Color::White());
  }
  int Released() { return CountActive<PowerUp>(); }
  void AddBalls(int n) {
    for (int i = 0; i < n; ++i) balls.SpawnBall({float(i), 30, 0});
  }

  Quenlock::BallSystem::BallManager& balls;
  PowerUpManager* manager = nullptr;
  Engine::DestructibleSprite* picture = nullptr;
};

TEST_F(PowerUps, APixelChangeWithinTheDelayOfAReleaseReleasesNothing) {
  for (const auto& item : manager->powerUps) item->spawnChance = 1.0f;
  ChangePixels();  // fewer than 5 balls, every item sure: released
  EXPECT_EQ(Released(), 1);
  host.Frames(12);  // 0.2 s
  ChangePixels();
  EXPECT_EQ(Released(), 1);
  host.Frames(4);  // 0.27 s
  ChangePixels();
  EXPECT_EQ(Released(), 2);
}

// With fewer than 5 balls the first draw always passes (0.75 + 0.35); with 5
// or more, three in four pass. A refused draw does not start the delay.
TEST_F(PowerUps, FewBallsMakeEveryPixelChangeReachTheItemDraw) {
  for (const auto& item : manager->powerUps) item->spawnChance = 1.0f;
  manager->minDelayBetweenPowerUps = -1.0f;  // no delay: count every draw
  AddBalls(3);
  for (int i = 0; i < 200; ++i) ChangePixels();
  EXPECT_EQ(Released(), 200);

  AddBalls(1);  // 5 balls
  const int before = Released();
  for (int i = 0; i < 400; ++i) ChangePixels();
  const int share = Released() - before;
  EXPECT_GT(share, 260);  // 300 expected
  EXPECT_LT(share, 340);
}

// A level's limit counts the releases of pixel changes only: a dying brick
// still releases its power-up past it.
TEST_F(PowerUps, ALevelsLimitStopsPictureReleasesButNotABricks) {
  for (const auto& item : manager->powerUps) item->spawnChance = 1.0f;
  manager->minDelayBetweenPowerUps = -1.0f;
  manager->SetPicturePowerUpLimit(3);
  for (int i = 0; i < 50; ++i) ChangePixels();
  EXPECT_EQ(Released(), 3);

  manager->SpawnPowerUp(*Make("Bricks/Brick").GetComponent<Quenlock::BricksSystem::DestructibleBrick>());
  EXPECT_EQ(Released(), 4);
  for (int i = 0; i < 50; ++i) ChangePixels();
  EXPECT_EQ(Released(), 4);

  manager->SetPicturePowerUpLimit(-1);
  ChangePixels();
  EXPECT_EQ(Released(), 5);
}

TEST_F(PowerUps, ADyingBrickReleasesWhateverItPicksAndATriggerOnlyOnce) {
  for (const auto& item : manager->powerUps) item->spawnChance = 0.0f;
  auto* brick = Make("Bricks/Brick", {3, 3, 0}).GetComponent<Quenlock::BricksSystem::DestructibleBrick>();
  PowerUp* fromBrick = manager->SpawnPowerUp(*brick);
  ASSERT_NE(fromBrick, nullptr);
  EXPECT_EQ(fromBrick->Transform().Position(), glm::vec3(3, 3, 0));

  Engine::GameObject* trigger = host.Create("Trigger");
  trigger->Transform().SetPosition({-2, 5, 0});
  trigger->AddComponent<Engine::CircleCollider2D>()->isTrigger = true;
  trigger->AddComponent<Quenlock::PowerUpSystem::PowerUpTrigger>()->powerUpType = PowerUpType::Shooter;
  Engine::GameObject* passing = host.Create("Passing");
  passing->SetTag("Projectile");
  auto* collider = passing->AddComponent<Engine::CircleCollider2D>();
  trigger->GetComponent<Quenlock::PowerUpSystem::PowerUpTrigger>()->OnTriggerEnter(*collider);
  trigger->GetComponent<Quenlock::PowerUpSystem::PowerUpTrigger>()->OnTriggerEnter(*collider);
  EXPECT_FALSE(trigger->ActiveSelf());
  std::vector<PowerUp*> released = host.runtime().FindAll<PowerUp>();
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(released[1]->PowerUpTypeType(), PowerUpType::Shooter);
  EXPECT_EQ(released[1]->Transform().Position(), glm::vec3(-2, 5, 0));
}

TEST_F(PowerUps, AMissedPowerUpFallsIntoTheShredder) {
  Engine::GameObject* shredder = host.Create("Shredder");
  shredder->Transform().SetPosition({0, -8, 0});
  shredder->AddComponent<Engine::BoxCollider2D>()->size = {20, 1};
  shredder->GetComponent<Engine::BoxCollider2D>()->isTrigger = true;
  shredder->AddComponent<Quenlock::PowerUpSystem::PowerUpShredder>();
  manager->SpawnPowerUp(PowerUpType::Power, *host.Create("Above"));
  host.Frames(1);
  EXPECT_EQ(Released(), 1);
  host.Frames(180);  // it falls 8 units in well under 3 s
  EXPECT_EQ(Released(), 0);
}

// Caught or shredded power-ups go back to their pool: the next release of the
// kind is the same object, at its new place and falling from rest.
TEST_F(PowerUps, ReleasesUseCaughtAndShreddedPowerUpsAgain) {
  Engine::GameObject* drop = host.Create("Drop");
  drop->Transform().SetPosition({1, 6, 0});
  PowerUp* first = manager->SpawnPowerUp(PowerUpType::Power, *drop);
  ASSERT_NE(first, nullptr);
  host.Frames(60);  // falling
  ASSERT_LT(first->GetComponent<Engine::Rigidbody2D>()->Velocity().y, -1.0f);
  manager->DespawnPowerUp(*first);
  for (int i = 0; i < 20; ++i) {
    PowerUp* again = manager->SpawnPowerUp(PowerUpType::Power, *drop);
    ASSERT_EQ(again, first) << "release " << i;
    EXPECT_EQ(again->Transform().Position(), glm::vec3(1, 6, 0));
    EXPECT_EQ(again->GetComponent<Engine::Rigidbody2D>()->Velocity(), glm::vec2(0.0f));
    host.Frames(2);
    again->GameObject().SetActive(false);  // as the shredder and a catch leave it
  }
  EXPECT_EQ(host.runtime().FindAll<PowerUp>(true).size(), 1u);
  EXPECT_NE(manager->SpawnPowerUp(PowerUpType::Shooter, *drop), first) << "each kind has its own";
}

class Catching : public PowerUps {
 protected:
  Catching() {
    Engine::GameObject* paddle = host.Create("Paddle");
    catcher = paddle->AddComponent<Quenlock::Player::PlayerPowerUpInteractor>();
    shooter = paddle->AddComponent<Quenlock::Player::PlayerShooter>();
    host.Frames(1);
  }
  void Catch(PowerUpType type) {
    PowerUp* caught = manager->SpawnPowerUp(type, *host.Create("Drop"));
    ASSERT_NE(caught, nullptr);
    catcher->OnCollectPowerUp(*caught);
    EXPECT_FALSE(caught->GameObject().ActiveSelf());
  }
  int Balls() const { return static_cast<int>(balls.AllBallsInScene().size()); }

  Quenlock::Player::PlayerPowerUpInteractor* catcher = nullptr;
  Quenlock::Player::PlayerShooter* shooter = nullptr;
};

TEST_F(Catching, ThreeBallTriplesTheBallsAfterItsCoolDown) {
  Catch(PowerUpType::ThreeBall);
  EXPECT_EQ(Balls(), 3);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Info, "Activate => ThreeBall"));
  const Quenlock::BallSystem::Ball* first = balls.AllBallsInScene()[0];
  for (int i = 1; i < 3; ++i) {
    const Quenlock::BallSystem::Ball* companion = balls.AllBallsInScene()[i];
    const glm::vec3 offset = companion->Transform().Position() - first->Transform().Position();
    EXPECT_NEAR(glm::length(offset), 0.4f, 1e-4f);
    EXPECT_NEAR(glm::length(companion->Velocity()), companion->mainSpeed, 1e-3f);  // flying away at speed
    EXPECT_GT(glm::dot(companion->Velocity(), glm::vec2(offset)), 0.0f);
  }
  host.Frames(18);  // 0.3 s: still cooling down
  Catch(PowerUpType::ThreeBall);
  EXPECT_EQ(Balls(), 3);
  host.Frames(18);  // 0.6 s
  Catch(PowerUpType::ThreeBall);
  EXPECT_EQ(Balls(), 9);
}

TEST_F(Catching, TheLimitIsTestedBeforeSpawning) {
  AddBalls(198);  // 199 in play
  catcher->ActivateThreeBall();
  EXPECT_EQ(Balls(), 597);
  host.Frames(60);
  catcher->ActivateThreeBall();
  EXPECT_EQ(Balls(), 597);  // 200 or more: nothing, though the cool-down began
}

TEST_F(Catching, PowerIsConsumedAndTheGunStartsABurst) {
  Catch(PowerUpType::Power);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Info, "Activate => Power"));
  EXPECT_EQ(Balls(), 1);
  EXPECT_FALSE(shooter->CanShoot());
  Catch(PowerUpType::Shooter);
  EXPECT_TRUE(shooter->CanShoot());
}

}  // namespace
