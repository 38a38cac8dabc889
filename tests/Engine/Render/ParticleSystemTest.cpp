/*
 * Drives particle systems through bursts, direct emission and stepped time, then checks them by
 * their count and by the pixels they light. Counts change at once on Play, Emit or deactivation,
 * while pixels need a frame to be drawn first. A unit is 20 pixels around (50, 100), which puts
 * the system's place, world (1, 1), at pixel (70, 120).
 */
#include "Engine/Render/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Scene/Transform.hpp"
#include "ProjectSettingsGuard.hpp"
#include "RenderScene.hpp"

namespace {

using namespace Engine;
using Engine::Testing::ColorNear;

class ParticleSystemTest : public Engine::Testing::RenderScene {
 protected:
  // The object is configured before the runtime adopts it, because adoption enables it and fires
  // the burst; fields set later would miss that burst. The runtime owns the object, so the
  // reference is good only while the object lives.
  ParticleSystem& Make(bool playOnEnable = true) {
    auto object = std::make_unique<GameObject>("Burst");
    object->Transform().SetPosition({1.0f, 1.0f, 0.0f});
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->startColor = Color::Green();
    particles->startSpeed = 0.0f;  // they stay where they were born unless a test moves them
    particles->startSize = 0.5f;   // 10 pixels
    particles->startLifetime = 0.5f;
    particles->burstCount = 12;
    particles->playOnEnable = playOnEnable;
    host.runtime().Adopt(std::move(object));
    return *particles;
  }
};

TEST_F(ParticleSystemTest, APlayOnEnableBurstEmitsItsCountWithTheStartColour) {
  ParticleSystem& particles = Make();
  EXPECT_EQ(particles.ParticleCount(), 12);
  host.Frames(1);
  const Color seen = Pixel(70, 120);  // world (1, 1); fading by age, one frame old
  // One frame is (1 / 60) / 0.5 = 1/30 of the lifetime, so the fade has taken only a little of the
  // green.
  EXPECT_GT(seen.g, 0.9f);
  EXPECT_LT(seen.r + seen.b, 0.01f);
  EXPECT_TRUE(ColorNear(Pixel(77, 120), Color::Black()));  // 10 pixels square
}

TEST_F(ParticleSystemTest, ParticlesExpireAfterTheirLifetime) {
  ParticleSystem& particles = Make(false);
  // The lifetime falls between two frame times, so rounding in their sum cannot decide which frame
  // ends it.
  particles.startLifetime = 0.49f;
  particles.Play();
  host.Frames(29);  // 29/60 s < 0.49 s < 30/60 s
  EXPECT_TRUE(particles.IsAlive());
  host.Frames(1);
  EXPECT_FALSE(particles.IsAlive());
  EXPECT_TRUE(ColorNear(Pixel(70, 120), Color::Black()));
}

TEST_F(ParticleSystemTest, SpeedAndGravityMoveThem) {
  ParticleSystem& particles = Make(false);
  const Testing::ProjectSettingsGuard settings;
  ProjectSettings::Current().gravity = {0.0f, -10.0f};
  particles.gravityModifier = 1.0f;
  particles.Emit(5);
  // The velocity is updated before the position, so the whole step moves at the new speed: 2.5 *
  // 0.25 = 0.625. The next frame brings y to about 0.33, near row 107, while the birthplace at row
  // 120 is left empty.
  particles.Simulate(0.25f);  // v = -2.5, y = 1 - 0.625
  host.Frames(1);             // and one more frame of 1/60 s
  EXPECT_TRUE(ColorNear(Pixel(70, 120), Color::Black()));
  EXPECT_GT(Pixel(70, 107).g, 0.3f);
}

TEST_F(ParticleSystemTest, BurstsFlyOutwardAtTheirSpeed) {
  ParticleSystem& particles = Make(false);
  particles.startSpeed = 2.0f;
  particles.burstCount = 200;
  particles.Play();
  // With the frame that follows, the particles have flown 0.35 s * 2 = 0.7 units, or 14 pixels,
  // which is where the four samples lie. One of them may be missed, as three lit ones are enough.
  particles.Simulate(1.0f / 3.0f);  // 2/3 of a unit out: a ring of radius 13 pixels around (70, 120)
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(70, 120), Color::Black()));
  int lit = 0;
  for (auto [x, y] : {std::pair{84, 120}, {56, 120}, {70, 134}, {70, 106}}) lit += Pixel(x, y).g > 0.1f;
  EXPECT_GE(lit, 3);
}

// The second call has room for only 5 of its 15. Deactivating empties the system without waiting
// for a frame.
TEST_F(ParticleSystemTest, EmitStopsAtMaxParticlesAndDisableClears) {
  ParticleSystem& particles = Make(false);
  particles.maxParticles = 20;
  particles.Emit(15);
  particles.Emit(15);
  EXPECT_EQ(particles.ParticleCount(), 20);
  particles.GameObject().SetActive(false);
  EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SortingOrderPlacesTheBatchAmongSprites) {
  ParticleSystem& particles = Make();
  particles.GameObject().Transform().SetPosition({0.0f, 0.0f, 0.0f});
  SpriteRenderer* sprite = Sprite("Red", Color::Red(), {0.0f, 0.0f});
  sprite->sortingOrder = 1;
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Red()));
  // A new particle is born at the system's present place, the origin, so the sampled pixel has one
  // to show once the order rises above the sprite's.
  particles.Emit(1);
  particles.sortingOrder = 2;
  EXPECT_GT(Draw(50, 100).g, 0.9f);
}

// Counts far beyond reason stay at the limit of one system instead of asking for gigabytes.
TEST_F(ParticleSystemTest, HugeCountsStopAtTheLimit) {
  ParticleSystem& particles = Make(false);
  particles.maxParticles = 2147483647;
  particles.burstCount = 2147483647;
  particles.Play();
  EXPECT_EQ(particles.ParticleCount(), ParticleSystem::kParticleLimit);
  // The system is already full here, and adding this request to its count as an int would
  // overflow.
  particles.Emit(2147483647);
  EXPECT_EQ(particles.ParticleCount(), ParticleSystem::kParticleLimit);
}

}  // namespace
