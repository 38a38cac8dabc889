// The paddle gun: a burst of numberOfShot shots at shootRate, restarted by a
// second activation; a projectile ends in the first brick, picture or
// hittable thing it enters, with force, and erases a patch where it ends.
#include <gtest/gtest.h>

#include "../Support/PlayFixture.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Quenlock/BricksSystem/BrickBase.hpp"
#include "Quenlock/BricksSystem/BrickSolid.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Quenlock/Player/PlayerManager.hpp"
#include "Quenlock/Player/PlayerProjectile.hpp"
#include "Quenlock/Player/PlayerShooter.hpp"

namespace {

using Quenlock::Player::PlayerProjectile;
using Quenlock::Player::PlayerShooter;

// The gun draws its projectiles from the pool held by the player manager, so a test can either
// activate the gun and count the pool, or take a projectile with Shot and launch it alone.
class Shooter : public PlayTest::PlayFixture {
 protected:
  Shooter() {
    player = host.Create("Player Manager")->AddComponent<Quenlock::Player::PlayerManager>();
    player->projectilePool = &MakePool("Projectile");
    player->projectileDiePool = &MakePool("Effects/ProjectileHit");
    Engine::GameObject* paddle = host.Create("Paddle");
    paddle->Transform().SetPosition({0, -4, 0});
    gun = paddle->AddComponent<PlayerShooter>();
    host.Frames(1);
  }
  // Counts pool instances, not launches, so it equals the shots fired only while each shot has an
  // instance of its own.
  int Fired() const { return static_cast<int>(player->ProjectilePool()->InstanceCount()); }
  // Bypasses the gun, so its rate and count play no part; the caller sets the projectile flying
  // with Shoot.
  PlayerProjectile& Shot(glm::vec3 at) {
    Engine::GameObject* made = player->ProjectilePool()->Spawn(at);
    return *made->GetComponent<PlayerProjectile>();
  }

  Quenlock::Player::PlayerManager* player = nullptr;
  PlayerShooter* gun = nullptr;
};

TEST_F(Shooter, ABurstFiresFiveShotsStraightUpAndStops) {
  gun->Activate();
  host.Frames(1);  // the first shot leaves at the next frame
  EXPECT_EQ(Fired(), 1);
  std::vector<PlayerProjectile*> shots = host.runtime().FindAll<PlayerProjectile>();
  // Fatal on failure, because the checks below index the first shot.
  ASSERT_EQ(shots.size(), 1u);
  host.Frames(1);
  EXPECT_NEAR(shots[0]->rb->Velocity().y, gun->projectileSpeed, 1e-4f);
  EXPECT_NEAR(shots[0]->rb->Velocity().x, 0.0f, 1e-4f);
  // With the two frames before, 152 have run; shots at frames 1, 31, 61, 91 and 121 fit in, and a
  // sixth at 151 would too, so a burst that failed to stop would show. The gun's own count is back
  // at 0 by then, which is why the pool is asked for the total.
  host.Frames(150);  // 2.5 s: a shot every 0.5 s
  EXPECT_EQ(gun->NumberOfShots(), 0);
  EXPECT_FALSE(gun->CanShoot());
  EXPECT_EQ(Fired(), 5);
}

TEST_F(Shooter, ASecondActivationRestartsTheCount) {
  gun->Activate();
  host.Frames(62);  // shots at frames 1, 31 and 61
  EXPECT_EQ(gun->NumberOfShots(), 3);
  gun->Activate();
  host.Frames(1);  // a shot at once, counted from 0 again
  EXPECT_EQ(gun->NumberOfShots(), 1);
  // Shots 1, 31, 61 and 91 frames after the second activation make 4. Had the first burst gone on
  // beside the new one, its shots would raise the count further.
  host.Frames(90);
  EXPECT_EQ(gun->NumberOfShots(), 4);
  EXPECT_TRUE(gun->CanShoot());
  host.Frames(30);  // the fifth shot of the new burst ends it
  EXPECT_FALSE(gun->CanShoot());
}

TEST_F(Shooter, AShotRemovesASolidBrickAndTakesOnePointOfAnother) {
  auto* solid = Make("Bricks/BrickSolid", {0, 2, 0}).GetComponent<Quenlock::BricksSystem::BrickSolid>();
  auto* brick = Make("Bricks/Brick", {3, 2, 0}).GetComponent<Quenlock::BricksSystem::DestructibleBrick>();
  brick->maxHealth = 2;
  brick->SetCurrentHealth(2);
  int died = 0;
  // The handler holds a reference to a local while the event is reached through a static call, so
  // it must be removed before the test returns. A fatal ASSERT between Add and Remove would skip
  // the removal.
  const auto deaths = Quenlock::BricksSystem::BrickBase::OnAnyBrickDie().Add([&](auto&) { ++died; });
  PlayerProjectile& first = Shot({0, 0, 0});
  first.Shoot({0, 8, 0});
  PlayerProjectile& second = Shot({3, 0, 0});
  second.Shoot({0, 8, 0});
  // Half a second at speed 8 covers 4 units, enough to reach both bricks 2 units above.
  host.Frames(30);
  Quenlock::BricksSystem::BrickBase::OnAnyBrickDie().Remove(deaths);
  EXPECT_FALSE(solid->GameObject().ActiveSelf());
  EXPECT_EQ(brick->CurrentHealth(), 1);
  // The solid brick is gone, yet its removal by a shot does not raise the death event.
  EXPECT_EQ(died, 0);
  EXPECT_FALSE(first.GameObject().ActiveSelf());
  EXPECT_FALSE(second.GameObject().ActiveSelf());
  // One hit effect for each projectile that ended.
  EXPECT_EQ(player->ProjectileDiePool()->InstanceCount(), 2u);
}

TEST_F(Shooter, AShotErasesAPatchOfThePictureWithoutMovingIt) {
  Engine::DestructibleSprite& picture = MakePicture({0, 3, 0});
  int hits = 0;
  const auto token = Quenlock::DestructibleSystem::DestructibleObject::OnAnyDestructibleObjectDamaged().Add(
      [&](auto&, glm::vec3) { ++hits; });
  // Taken before the shot, since only a drop in the count shows that pixels were erased.
  const int before = picture.Picture().OpaqueCount();
  Shot({0, 0, 0}).Shoot({0, 8, 0});
  host.Frames(30);
  Quenlock::DestructibleSystem::DestructibleObject::OnAnyDestructibleObjectDamaged().Remove(token);
  EXPECT_LT(picture.Picture().OpaqueCount(), before);
  EXPECT_EQ(hits, 0);  // a shot is no hit: the picture does not jump
  EXPECT_EQ(picture.Transform().Position(), glm::vec3(0, 3, 0));
}

TEST_F(Shooter, AShotFliesOnThroughAnythingElse) {
  Engine::GameObject* other = host.Create("Cloud");
  other->Transform().SetPosition({0, 1, 0});
  // On the bricks' layer but with no brick or picture component, so what the object is, not its
  // layer, must decide that the shot goes on.
  other->SetLayer(Engine::ProjectSettings::Current().LayerIndex("Brick"));
  other->AddComponent<Engine::BoxCollider2D>()->size = {2, 0.5f};
  PlayerProjectile& shot = Shot({0, 0, 0});
  shot.Shoot({0, 8, 0});
  // 20 frames at speed 8 cover about 2.67 units, well past the box, which spans 0.75 to 1.25.
  host.Frames(20);
  EXPECT_TRUE(shot.GameObject().ActiveSelf());
  EXPECT_GT(shot.Transform().Position().y, 2.0f);
}

}  // namespace
