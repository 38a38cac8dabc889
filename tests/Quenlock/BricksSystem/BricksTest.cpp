// Bricks: health and force, one death however many hits reach a dying brick,
// the power-up cap of a level, and the manager's burst and win.
#include <gtest/gtest.h>

#include <vector>

#include "../Support/PlayFixture.hpp"
#include "Engine/Data/Assets.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Render/ParticleSystem.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BricksSystem/BrickSolid.hpp"
#include "Quenlock/BricksSystem/BricksManager.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/PowerUpSystem/PowerUp.hpp"
#include "Quenlock/PowerUpSystem/PowerUpItem.hpp"
#include "Quenlock/PowerUpSystem/PowerUpManager.hpp"

namespace {

using Quenlock::BricksSystem::BrickBase;
using Quenlock::BricksSystem::BricksManager;
using Quenlock::BricksSystem::BrickSolid;
using Quenlock::BricksSystem::DestructibleBrick;

class Bricks : public PlayTest::PlayFixture {
 protected:
  Bricks() {
    Engine::GameObject* managers = host.Create("Managers");
    bricks = managers->AddComponent<BricksManager>();
    bricks->brickDiePool = &MakePool("Effects/BrickBurst");
    auto* powerUps = managers->AddComponent<Quenlock::PowerUpSystem::PowerUpManager>();
    powerUps->powerUps.emplace_back(Engine::Assets::Load<Quenlock::PowerUpSystem::PowerUpItem>("PowerUps/Power"));
    ball = host.Create("Ball")->AddComponent<Quenlock::BallSystem::Ball>();
    deaths = BrickBase::OnAnyBrickDie().Connect([this](BrickBase& brick) { died.push_back(&brick); });
  }

  DestructibleBrick& MakeBrick(glm::vec3 position, int health = 1, bool powerUp = false) {
    Engine::GameObject& object = Make("Bricks/Brick", position);
    auto* brick = object.GetComponent<DestructibleBrick>();
    brick->maxHealth = health;
    brick->SetCurrentHealth(health);
    // Chance is switched off, so the argument alone decides whether the brick carries a power-up.
    brick->useRandomPowerUp = false;
    brick->hasPowerUp = powerUp;
    return *brick;
  }

  BricksManager* bricks = nullptr;
  Quenlock::BallSystem::Ball* ball = nullptr;
  std::vector<BrickBase*> died;
  Engine::Connection deaths;
};

TEST_F(Bricks, EveryKindOfHitTakesOnePointAndTheLastOneKills) {
  DestructibleBrick& strong = MakeBrick({0, 0, 0}, 3);
  MakeBrick({3, 0, 0});  // keeps the level from being won
  host.Frames(1);
  strong.Damage(*ball, false);  // a ball
  EXPECT_EQ(strong.CurrentHealth(), 2);
  EXPECT_TRUE(strong.damagedObject->ActiveSelf());  // the cracks show
  strong.Damage(true);  // a projectile: force changes nothing for this brick
  EXPECT_EQ(strong.CurrentHealth(), 1);
  EXPECT_TRUE(died.empty());
  strong.Damage(false);  // a blast
  EXPECT_EQ(strong.CurrentHealth(), 0);
  ASSERT_EQ(died.size(), 1u);
  EXPECT_EQ(died[0], &strong);
  // The collider goes off at the moment of death while the object stays active to shrink, so balls
  // no longer bounce off it.
  EXPECT_FALSE(strong.boxCollider->Enabled());
  EXPECT_TRUE(strong.GameObject().ActiveSelf());  // shrinking for 0.25 s
  // 16 frames are 0.267 s, just past the shrinking time.
  host.Frames(16);
  EXPECT_FALSE(strong.GameObject().ActiveSelf());
  EXPECT_EQ(bricks->AllDestructibleBricks().size(), 1u);
}

// Two contacts in one step, or a blast reaching the brick through two of its
// colliders, must not kill a dying brick again.
TEST_F(Bricks, ADyingBrickDiesOnceWithOneBurstAndOnePowerUp) {
  DestructibleBrick& brick = MakeBrick({0, 0, 0}, 1, true);
  MakeBrick({3, 0, 0});
  host.Frames(1);
  // The first hit takes the only health point, and the three after it, one of them forced, reach a
  // brick that is already dying.
  brick.Damage(*ball, false);
  brick.Damage(*ball, false);
  brick.Damage(false);
  brick.Damage(true);
  EXPECT_EQ(died.size(), 1u);
  EXPECT_EQ(CountActive<Quenlock::PowerUpSystem::PowerUp>(), 1);
  EXPECT_EQ(bricks->brickDiePool->InstanceCount(), 1u);
  EXPECT_EQ(bricks->AllDestructibleBricks().size(), 1u);
}

TEST_F(Bricks, ASolidBrickIgnoresBallsAndBlastsAndVanishesQuietlyUnderForce) {
  auto* solid = Make("Bricks/BrickSolid").GetComponent<BrickSolid>();
  MakeBrick({3, 0, 0});
  host.Frames(1);
  // Ten hits in all, so a brick that merely had several health points would be likely to show it.
  for (int i = 0; i < 5; ++i) {
    solid->Damage(*ball, false);
    solid->Damage(false);
  }
  EXPECT_TRUE(solid->GameObject().ActiveSelf());
  solid->Damage(true);
  EXPECT_FALSE(solid->GameObject().ActiveSelf());
  EXPECT_TRUE(died.empty());
  EXPECT_EQ(bricks->brickDiePool->InstanceCount(), 0u);
  // The vanished solid brick is still in the list of all bricks, so that list does not tell how
  // many are left standing.
  EXPECT_EQ(bricks->AllBricks().size(), 2u);
}

TEST_F(Bricks, AtMostTwentyBricksOfALevelCarryAPowerUp) {
  std::vector<DestructibleBrick*> all;
  for (int i = 0; i < 25; ++i) all.push_back(&MakeBrick({float(i % 5), float(i / 5), 0}, 1, true));
  host.Frames(1);
  int carrying = 0;
  for (int i = 0; i < 25; ++i) {
    carrying += all[i]->hasPowerUp;
    EXPECT_EQ(all[i]->hasPowerUpObject->ActiveSelf(), i < 20) << i;  // the first 20 to start
  }
  EXPECT_EQ(carrying, 20);
  EXPECT_EQ(DestructibleBrick::CountOfBrickWithPowerUp(), 20);
}

TEST_F(Bricks, TheLastDestructibleBrickWinsAndEachBurstsInItsColour) {
  DestructibleBrick& first = MakeBrick({0, 0, 0});
  DestructibleBrick& last = MakeBrick({3, 0, 0});
  last.mainColor = Engine::Color(0.2f, 0.4f, 0.8f, 1.0f);
  Make("Bricks/BrickSolid", {6, 0, 0});  // solid bricks do not count
  host.Frames(1);
  first.Damage(false);
  EXPECT_EQ(LogCount("All Bricks Done WIN!!!!!!!!!!!!"), 0);
  last.Damage(false);
  EXPECT_EQ(LogCount("All Bricks Done WIN!!!!!!!!!!!!"), 1);
  Engine::GameObject* burst = bricks->brickDiePool->Spawn({0, 0, 0});  // the pool's third: both bursts are in use
  EXPECT_EQ(bricks->brickDiePool->InstanceCount(), 3u);
  burst->SetActive(false);
  std::vector<Engine::ParticleSystem*> bursts = host.runtime().FindAll<Engine::ParticleSystem>();
  // The first system of each burst takes the colour; its sparks below keep their own.
  std::erase_if(bursts, [](const Engine::ParticleSystem* p) { return p->GameObject().Parent() != nullptr; });
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_EQ(bursts[1]->startColor, last.mainColor);  // the burst takes the brick's colour
  EXPECT_GT(bursts[1]->ParticleCount(), 0);
}

TEST_F(Bricks, ADeathShakesTheNeighboursOnly) {
  DestructibleBrick& dying = MakeBrick({0, 0, 0});
  DestructibleBrick& near = MakeBrick({0.85f, 0, 0});
  DestructibleBrick& far = MakeBrick({3, 0, 0});
  host.Frames(1);
  dying.Damage(false);
  host.Frames(2);
  // The quaternion (1, 0, 0, 0) has w first and means no rotation. Two frames in, the neighbour
  // 0.85 away is tilted and the one 3 away is not.
  EXPECT_NE(near.body->Transform().LocalRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(far.body->Transform().LocalRotation(), glm::quat(1, 0, 0, 0));
  host.Frames(10);
  EXPECT_EQ(near.body->Transform().LocalRotation(), glm::quat(1, 0, 0, 0));  // back at rest
}

}  // namespace

namespace {

// A strong brick of the real template marks the hits it has left, and a
// common brick, whose template lists no marks, shows none.
TEST_F(Bricks, AStrongBrickMarksTheHitsItHasLeft) {
  Engine::GameObject& object = Make("Bricks/BrickStrong", {0, 0, 0});
  auto& strong = *object.GetComponent<DestructibleBrick>();
  MakeBrick({3, 0, 0});  // keeps the level from being won
  host.Frames(1);
  ASSERT_NE(strong.healthMark.Get(), nullptr);
  for (const char* shown : {"sprites/play/strong_hits_3.png", "sprites/play/strong_hits_2.png",
                            "sprites/play/strong_hits_1.png"}) {
    EXPECT_EQ(strong.healthMark->sprite, shown) << strong.CurrentHealth() << " hits left";
    EXPECT_NE(strong.healthMark->GetTexture(), nullptr);
    strong.Damage(*ball, false);
  }
  EXPECT_TRUE(strong.IsDead());
  const DestructibleBrick& common = MakeBrick({6, 0, 0});
  EXPECT_EQ(common.healthMark->GetTexture(), nullptr);
}

// The die event of every brick and the power-up count belong to one run: what
// a run leaves subscribed or counted is gone in the next one.
TEST(BrickRuns, NothingOfOneRunReachesTheNext) {
  int heardByTheOldRun = 0;
  {
    Engine::Testing::TestHost first;
    BrickBase::OnAnyBrickDie().Add([&](BrickBase&) { ++heardByTheOldRun; });  // never removed
    auto* brick = first.Create("Brick")->AddComponent<DestructibleBrick>();
    brick->useRandomPowerUp = false;
    brick->hasPowerUp = true;
    first.Frames(1);
    EXPECT_EQ(DestructibleBrick::CountOfBrickWithPowerUp(), 1);
  }
  Engine::Testing::TestHost second;
  EXPECT_EQ(DestructibleBrick::CountOfBrickWithPowerUp(), 0);
  auto* brick = second.Create("Brick")->AddComponent<DestructibleBrick>();
  second.Frames(1);
  brick->Damage(true);
  EXPECT_TRUE(brick->IsDead());
  EXPECT_EQ(heardByTheOldRun, 0);
}

}  // namespace
