// Bombs explode once, set each other off inside one blast, take one point
// from each brick in range and make a picture report a hit where it stands.
#include <gtest/gtest.h>

#include <vector>

#include "../Support/PlayFixture.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Quenlock/BricksSystem/BrickSolid.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Quenlock/World/Bomb.hpp"

namespace {

using Quenlock::BricksSystem::BrickBase;
using Quenlock::BricksSystem::DestructibleBrick;
using Quenlock::DestructibleSystem::DestructibleObject;
using Quenlock::World::Bomb;
using Quenlock::World::BombState;

class Bombs : public PlayTest::PlayFixture {
 protected:
  Bombs() {
    deaths = BrickBase::OnAnyBrickDie().Connect([this](BrickBase&) { ++died; });
    hits = DestructibleObject::OnAnyDestructibleObjectDamaged().Connect(
        [this](DestructibleObject&, glm::vec3 point) { hitPoints.push_back(point); });
  }
  Bomb& MakeBomb(glm::vec3 position) { return *Make("Bricks/Bomb", position).GetComponent<Bomb>(); }
  DestructibleBrick& MakeBrick(glm::vec3 position, int health) {
    auto* brick = Make("Bricks/Brick", position).GetComponent<DestructibleBrick>();
    brick->maxHealth = health;
    brick->SetCurrentHealth(health);
    return *brick;
  }

  int died = 0;
  std::vector<glm::vec3> hitPoints;
  Engine::Connection deaths, hits;
};

TEST_F(Bombs, ExplodesOnceAndStaysAsAnInertObject) {
  Bomb& bomb = MakeBomb({0, 0, 0});
  DestructibleBrick& brick = MakeBrick({0.9f, 0, 0}, 3);
  host.Frames(1);
  bomb.Damage(false);
  EXPECT_EQ(bomb.CurrentState(), BombState::Exploded);
  EXPECT_FALSE(bomb.body->ActiveSelf());
  EXPECT_TRUE(bomb.GameObject().ActiveSelf());
  EXPECT_FALSE(bomb.boxCollider->Enabled());
  bomb.Damage(true);
  EXPECT_EQ(brick.CurrentHealth(), 2);  // one point, from the one blast
}

TEST_F(Bombs, ABombInRangeExplodesInsideTheFirstBlast) {
  Bomb& first = MakeBomb({0, 0, 0});
  Bomb& second = MakeBomb({1.0f, 0, 0});
  DestructibleBrick& beyond = MakeBrick({2.1f, 0, 0}, 2);  // out of the first bomb's reach, in the second's
  auto* solid = Make("Bricks/BrickSolid", {0, 0.9f, 0}).GetComponent<Quenlock::BricksSystem::BrickSolid>();
  host.Frames(1);
  first.Damage(false);
  EXPECT_EQ(second.CurrentState(), BombState::Exploded);
  EXPECT_EQ(beyond.CurrentHealth(), 1);
  EXPECT_TRUE(solid->GameObject().ActiveSelf());  // a blast has no force
}

// A brick with two colliders in range is hit once per collider, and dies once.
TEST_F(Bombs, ABrickReachedThroughTwoCollidersDiesOnce) {
  Bomb& bomb = MakeBomb({0, 0, 0});
  DestructibleBrick& brick = MakeBrick({0.8f, 0, 0}, 1);
  Engine::GameObject* part = host.Create("Second Collider", &brick.GameObject());
  part->SetLayer(brick.GameObject().Layer());
  part->Transform().SetLocalPosition({0, 0.1f, 0});
  part->AddComponent<Engine::BoxCollider2D>()->size = {0.3f, 0.2f};
  host.Frames(1);
  bomb.Damage(false);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(brick.CurrentHealth(), 0);
}

TEST_F(Bombs, APictureInRangeReportsAHitAtItsOwnPositionAndIsNotPushed) {
  Engine::DestructibleSprite& picture = MakePicture({1.5f, 0, 0});
  Bomb& bomb = MakeBomb({0, 0, 0});
  host.Frames(1);
  bomb.Damage(false);
  ASSERT_EQ(hitPoints.size(), 1u);  // the picture's cells answer as one
  EXPECT_EQ(hitPoints[0], glm::vec3(1.5f, 0, 0));
  EXPECT_EQ(picture.Transform().Position(), glm::vec3(1.5f, 0, 0));
}

}  // namespace
