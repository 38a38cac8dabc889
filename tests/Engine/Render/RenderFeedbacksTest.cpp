// The feedback player's visible effects, as the renderer serves them.
#include "Engine/Render/RenderFeedbacks.hpp"

#include <gtest/gtest.h>

#include "Engine/Core/Time.hpp"
#include "Engine/Feedback/CameraShakeFeedback.hpp"
#include "Engine/Feedback/ColorFlashFeedback.hpp"
#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Feedback/ParticleBurstFeedback.hpp"
#include "Engine/Render/ParticleSystem.hpp"
#include "Engine/Render/TrailRenderer.hpp"
#include "Engine/Scene/Transform.hpp"
#include "RenderScene.hpp"

namespace {

using namespace Engine;
using Engine::Testing::ColorNear;

// A test makes an effect with Effect, sets its fields, and hands it to Play, which reads them as
// they are at that moment. Frames last 1/60 s and a unit is 20 pixels, with the world's origin at
// pixel (50, 100).
class RenderFeedbacksTest : public Engine::Testing::RenderScene {
 protected:
  // Puts a new player on the effect's own object and starts it. The time mode is set before Play,
  // so the effect starts on the right clock. A second call for the same effect would add a second
  // player.
  template <typename T>
  T& Play(T& effect, bool unscaledTime = false) {
    // The type of effect depends on T, so without the word template the compiler would read the <
    // as a comparison.
    auto* player = effect.GameObject().template AddComponent<FeedbackPlayer>();
    player->unscaledTime = unscaledTime;
    player->feedbacks.emplace_back(&effect);
    player->Play();
    return effect;
  }
  // Each effect gets an object of its own in the running scene, apart from its target, so it can
  // outlive that target.
  template <typename T>
  T& Effect() {
    return *host.Create("Feedback")->AddComponent<T>();
  }
};

TEST_F(RenderFeedbacksTest, ABurstEmitsFromTheTargetsParticleSystem) {
  GameObject* effect = host.Create("Effect");
  auto particles = std::make_unique<GameObject>("Particles");
  auto* system = particles->AddComponent<ParticleSystem>();
  // Switched off before adoption; otherwise the system's own burst of 9 would be in the counts
  // below.
  system->playOnEnable = false;
  system->burstCount = 9;
  host.runtime().Adopt(std::move(particles), effect);
  auto& burst = Effect<ParticleBurstFeedback>();
  // The target is the parent, which has no particle system itself, so the burst has to find the
  // one on its child.
  burst.target = effect;
  burst.count = 4;
  Play(burst);
  EXPECT_EQ(system->ParticleCount(), 4);
  burst.count = 0;  // the system's own burst
  burst.Perform(false);
  // The 9 of the system's own burst join the 4 already alive, as no time has passed to expire
  // them.
  EXPECT_EQ(system->ParticleCount(), 13);
}

TEST_F(RenderFeedbacksTest, ABurstWithoutParticleSystemDoesNothing) {
  auto& burst = Effect<ParticleBurstFeedback>();
  // No target is set, so neither starting the effect nor the frame after it may rely on finding a
  // system.
  Play(burst);
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(50, 100), Color::Black()));
}

TEST_F(RenderFeedbacksTest, AShakeMovesTheImageThenRestsAgain) {
  Sprite("Red", Color::Red(), {0.0f, 0.0f});  // pixels 40..60, 90..110
  auto& shake = Effect<CameraShakeFeedback>();
  shake.amplitude = 1.0f;  // 20 pixels
  shake.duration = 0.5f;
  shake.vibrato = 1;
  Play(shake);
  host.Frames(1);  // 1/30 of the way: almost the full amplitude, straight up
  // Lifted by nearly 20 pixels, the sprite covers about rows 110 to 130: row 95 is uncovered and
  // row 125 is filled.
  EXPECT_TRUE(ColorNear(Pixel(50, 95), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(50, 125), Color::Red()));
  // That makes 31 frames, or 0.517 s, just past the duration of 0.5 s. Row 112 is just above the
  // resting sprite and would catch a small leftover shift.
  host.Frames(30);
  EXPECT_TRUE(ColorNear(Pixel(50, 100), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(50, 112), Color::Black()));
  EXPECT_FLOAT_EQ(camera->GetWorldPositionOnPlane({50, 100}).y, 0.0f);  // the camera itself never moved
}

// Reduced effects: the image stays still under a shake, a trail is not drawn
// and a burst is a quarter of its count; switched back, all return.
TEST_F(RenderFeedbacksTest, ReducedEffectsStillTheShakeHideTrailsAndThinBursts) {
  Sprite("Red", Color::Red(), {0.0f, 0.0f});  // pixels 40..60, 90..110
  auto* trail = host.Create("Trail")->AddComponent<TrailRenderer>();
  trail->color = Color::Green();
  trail->width = 1.0f;
  auto& burst = *host.Create("Burst")->AddComponent<ParticleSystem>();
  burst.Clear();  // its burst on enable
  renderer().SetReducedEffects(true);

  auto& shake = Effect<CameraShakeFeedback>();
  shake.amplitude = 1.0f;  // 20 pixels
  shake.duration = 0.05f;  // over before the effects come back
  shake.vibrato = 1;
  Play(shake);
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(50, 95), Color::Red())) << "the image did not move";
  // A trail needs movement over several frames to have a length. These places are columns -10, 0
  // and 10 at row 160, so column 5 lies on the path.
  for (float x : {-3.0f, -2.5f, -2.0f}) {
    trail->Transform().SetPosition({x, 3.0f, 0.0f});
    host.Frames(1);
  }
  EXPECT_TRUE(ColorNear(Pixel(5, 160), Color::Black())) << "no trail";
  struct Case {
    int asked, emitted;
  };
  // A quarter of 3 or of 1 is less than one particle, yet one is emitted, so small bursts stay
  // visible; a request for none still gives none.
  for (const Case c : {Case{40, 10}, Case{12, 3}, Case{3, 1}, Case{1, 1}, Case{0, 0}}) {
    burst.Clear();
    burst.Emit(c.asked);
    EXPECT_EQ(burst.ParticleCount(), c.emitted) << c.asked;
  }

  renderer().SetReducedEffects(false);
  burst.Clear();
  burst.Emit(12);
  EXPECT_EQ(burst.ParticleCount(), 12);
  // The trail goes from column 10, its last place while hidden, to column 20, so column 15 lies on
  // the newest stretch.
  trail->Transform().SetPosition({-1.5f, 3.0f, 0.0f});
  host.Frames(1);
  EXPECT_GT(Pixel(15, 160).g, 0.3f) << "the trail is drawn again";
}

// At rest the sprite covers rows 90 to 110, and lifted by 10 pixels rows 100 to 120, so row 91
// tells the two apart. The real-time shake runs first and ends within its 20 frames (0.33 s
// against 0.25 s), which leaves the scaled one alone in the second check.
TEST_F(RenderFeedbacksTest, WhilePausedOnlyAShakeOnRealTimeRunsOut) {
  Sprite("Red", Color::Red(), {0.0f, 0.0f});
  auto& scaled = Effect<CameraShakeFeedback>();
  auto& real = Effect<CameraShakeFeedback>();
  for (CameraShakeFeedback* shake : {&scaled, &real}) {
    shake->amplitude = 0.5f;  // 10 pixels, straight up at the start
    shake->duration = 0.25f;
  }
  Time::SetTimeScale(0.0f);
  Play(real, true);
  host.Frames(20);
  EXPECT_TRUE(ColorNear(Pixel(50, 91), Color::Red()));  // at rest again
  Play(scaled);
  host.Frames(20);
  EXPECT_TRUE(ColorNear(Pixel(50, 91), Color::Black()));  // held up while the game is paused
  Time::SetTimeScale(1.0f);
}

TEST_F(RenderFeedbacksTest, AFlashTintsTheTargetAndItsChildrenAndFadesBack) {
  SpriteRenderer* parent = Sprite("Brick", Color::Red(), {0.0f, 0.0f});
  SpriteRenderer* child = Sprite("Crack", Color::Blue(), {0.0f, 2.0f});
  // The parent sits at the origin, so the child is at row 140 whether its position counts as local
  // or as world.
  child->GameObject().SetParent(&parent->GameObject());
  Sprite("Other", Color::Red(), {0.0f, -2.0f});
  auto& flash = Effect<ColorFlashFeedback>();
  flash.target = &parent->GameObject();
  flash.color = Color::Green();
  flash.duration = 0.5f;
  Play(flash);
  // 15 frames are 0.25 s of 0.5 s, so the tint is midway from green to white. It multiplies the
  // texture: red (1, 0, 0) becomes (0.5, 0, 0) and blue (0, 0, 0.5). One frame shifts the fade by
  // 1/30, which the tolerance of 0.05 covers.
  host.Frames(15);  // half way: the tint is (0.5, 1, 0.5) over the textures' own colours
  EXPECT_TRUE(ColorNear(Pixel(50, 100), {0.5f, 0.0f, 0.0f, 1.0f}, 0.05f));
  EXPECT_TRUE(ColorNear(Pixel(50, 140), {0.0f, 0.0f, 0.5f, 1.0f}, 0.05f));
  EXPECT_TRUE(ColorNear(Pixel(50, 60), Color::Red()));
  host.Frames(15);
  EXPECT_TRUE(ColorNear(Pixel(50, 100), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(50, 140), Color::Blue()));
  EXPECT_EQ(parent->color, Color::White());  // the sprite's own colour is never changed
}

TEST_F(RenderFeedbacksTest, AFlashOnRealTimeFadesWhileTheGameIsPausedAScaledOneWaits) {
  SpriteRenderer* real = Sprite("Real", Color::White(), {0.0f, 0.0f});
  SpriteRenderer* scaled = Sprite("Scaled", Color::White(), {0.0f, 2.0f});
  auto& realFlash = Effect<ColorFlashFeedback>();
  realFlash.target = &real->GameObject();
  realFlash.color = Color::Green();
  realFlash.duration = 0.5f;
  // This player is added early to carry its time mode. The loop below finds it and reuses it, and
  // adds a player with default settings only to the scaled flash.
  realFlash.GameObject().AddComponent<FeedbackPlayer>()->unscaledTime = true;
  auto& scaledFlash = Effect<ColorFlashFeedback>();
  scaledFlash.target = &scaled->GameObject();
  scaledFlash.color = Color::Green();
  scaledFlash.duration = 0.5f;
  Time::SetTimeScale(0.0f);
  for (auto* flash : {&realFlash, &scaledFlash}) {
    auto* player = flash->GameObject().GetComponent<FeedbackPlayer>();
    if (!player) player = flash->GameObject().AddComponent<FeedbackPlayer>();
    player->feedbacks.emplace_back(flash);
    player->Play();
  }
  // 31 frames are 0.517 s of real time, so the first flash is over, while the scaled one has not
  // advanced and still shows its full colour.
  host.Frames(31);
  EXPECT_TRUE(ColorNear(Pixel(50, 100), Color::White()));
  EXPECT_TRUE(ColorNear(Pixel(50, 140), Color::Green(), 0.05f));
}

TEST_F(RenderFeedbacksTest, AFlashOfADestroyedTargetEnds) {
  SpriteRenderer* sprite = Sprite("Brick", Color::Red(), {0.0f, 0.0f});
  auto& flash = Effect<ColorFlashFeedback>();
  flash.target = &sprite->GameObject();
  // Long enough that the flash is still running when its target goes.
  flash.duration = 10.0f;
  Play(flash);
  GameObject::Destroy(&sprite->GameObject());
  // The flash lives on another object and is still updated in these frames, so it must notice that
  // its target is gone. The black pixel shows that the sprite went too.
  host.Frames(2);
  EXPECT_TRUE(ColorNear(Pixel(50, 100), Color::Black()));
}

}  // namespace
