// The play field's sounds on the real scenes, heard through the null audio
// device: a ball on a wall, a brick and the picture, a caught power-up, the
// three-ball and the gun each play their own sound, a notification plays its
// sound, and with the Effects setting off none of them is heard; the win
// jingle keeps its pitch while other sounds start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Engine/Audio/AudioSystem.hpp"
#include "GameSession.hpp"
#include "HeardMix.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/BricksSystem/BricksManager.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Quenlock/Player/Paddle.hpp"
#include "Quenlock/PowerUpSystem/PowerUp.hpp"
#include "Quenlock/PowerUpSystem/PowerUpManager.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationManager.hpp"
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"

namespace {

using Quenlock::BallSystem::BallManager;
using Quenlock::PowerUpSystem::PowerUp;
using Quenlock::PowerUpSystem::PowerUpManager;
using Quenlock::PowerUpSystem::PowerUpType;
using Tessel::Modules::SoundSystem::SoundData;
using Tessel::Modules::SoundSystem::SoundManager;

const std::string kStart = Scenarios::DebugStart(2);

class Sounds : public Scenarios::GameSession {
 protected:
  ~Sounds() override { Only(""); }
  // Every sound but `name` is switched off (all of them for ""; the
  // destructor switches them all on again, as the data has them).
  static void Only(const std::string& name) {
    if (!SoundManager::Instance()) return;
    for (const auto& sound : SoundManager::Instance()->allSounds) sound->isActive = name.empty() || sound->SoundName() == name;
  }
  static Engine::AudioSource& Effects() { return *SoundManager::Instance()->sfxSource; }
  static float Loudest() {
    float peak = 0.0f;
    for (float sample : Engine::AudioSystem::Current()->LastMix()) peak = std::max(peak, std::fabs(sample));
    return peak;
  }
  // Only `name` may sound; true when the effects source starts playing within
  // a second of `cause`.
  bool Plays(const std::string& name, const std::function<void()>& cause) {
    Only(name);
    Effects().Stop();
    cause();
    for (int i = 0; i < 60 && !Effects().IsPlaying(); ++i) host().Frames(1);
    const bool played = Effects().IsPlaying();
    Only("");
    return played;
  }
  static Quenlock::BallSystem::Ball& BallAt(glm::vec2 where, glm::vec2 velocity) {
    Quenlock::BallSystem::Ball* ball = BallManager::Instance()->SpawnBall({where, 0.0f});
    ball->Shoot(velocity);
    return *ball;
  }
  Engine::GameObject& ThePaddle() { return host().runtime().FindFirst<Quenlock::Player::Paddle>()->GameObject(); }
  static glm::vec2 PictureAt() {
    return Quenlock::Core::LevelManager::Instance()->CurrentLevel()->DestructibleObject()->Transform().Position();
  }
};

TEST_F(Sounds, EachHitCatchShotAndNotificationPlaysItsOwnSound) {
  ASSERT_TRUE(StartToGame());
  Play(kStart);
  ASSERT_EQ(State(), Scenarios::GameState::InGame);
  Only("");
  host().Frames(30);  // the waiting ball is on its way

  EXPECT_TRUE(Plays("Wall", [] { BallAt({-3.8f, -3.0f}, {-10.0f, 0.0f}); }));
  const auto& bricks = Quenlock::BricksSystem::BricksManager::Instance()->AllDestructibleBricks();
  ASSERT_FALSE(bricks.empty());
  const glm::vec2 brick = bricks.front()->Transform().Position();
  EXPECT_TRUE(Plays("Hit", [&] { BallAt(brick - glm::vec2(0.0f, 0.6f), {0.0f, 10.0f}); }));
  EXPECT_TRUE(Plays("Picture", [] { BallAt(PictureAt() - glm::vec2(1.0f, 5.0f), {0.0f, 10.0f}); }));

  EXPECT_TRUE(Plays("PowerUp", [&] { PowerUpManager::Instance()->SpawnPowerUp(PowerUpType::Shooter, ThePaddle()); }));
  EXPECT_TRUE(Plays("Shoot", [&] { PowerUpManager::Instance()->SpawnPowerUp(PowerUpType::Shooter, ThePaddle()); }));
  // Power-ups that the test's balls knocked out of bricks and the picture are taken away, so that no
  // three-ball caught by chance starts the cool-down; then past the cool-down.
  for (PowerUp* falling : host().runtime().FindAll<PowerUp>()) PowerUpManager::Instance()->DespawnPowerUp(*falling);
  host().Frames(40);
  EXPECT_TRUE(Plays("ThreeBall", [&] { PowerUpManager::Instance()->SpawnPowerUp(PowerUpType::ThreeBall, ThePaddle()); }));
  EXPECT_TRUE(Plays("Notification", [] {
    Tessel::Modules::NotificationSystem::NotificationManager::Instance()->Notify(
        "Hello", 1.0f, Tessel::Modules::NotificationSystem::NotificationIconType::Idle, true);
  }));
}

TEST_F(Sounds, WithTheEffectsSwitchedOffTheHitsAreNotHeard) {
  ASSERT_TRUE(StartToGame());
  SoundManager& sounds = *SoundManager::Instance();
  sounds.ambientSettings->SetValue(false);  // the music alone would be heard
  Play(kStart);
  const auto hits = [&] {
    float loudest = 0.0f;
    for (int i = 0; i < 10; ++i) BallAt({-3.8f, -3.0f + 0.3f * float(i)}, {-10.0f, 0.0f});
    for (int i = 0; i < 30; ++i) {
      host().Frames(1);
      loudest = std::max(loudest, Loudest());
    }
    return loudest;
  };
  EXPECT_GT(hits(), 0.0f);
  sounds.sfxSoundSettings->SetValue(false);
  EXPECT_TRUE(Effects().Mute());
  host().Frames(30);  // the sounds of the first hits end
  EXPECT_EQ(hits(), 0.0f);
  sounds.sfxSoundSettings->SetValue(true);
  sounds.ambientSettings->SetValue(true);
}

// The real win jingle, heard alone and again while random-pitched hits start
// on the same source (made silent, so only their pitch could reach the mix):
// the jingle sounds the same, sample for sample.
TEST_F(Sounds, TheWinJingleKeepsItsPitchWhileHitsStartOnTheSameSource) {
  ASSERT_TRUE(StartToGame());
  SoundManager& sounds = *SoundManager::Instance();
  sounds.ambientSettings->SetValue(false);  // the jingle alone is heard
  const auto jingle = [&](bool withHits) {
    Effects().Stop();
    host().Frames(1);
    sounds.TryPlay("Win");
    std::vector<float> heard;
    for (int frame = 0; frame < 60; ++frame) {
      if (withHits && frame % 4 == 0) sounds.TryPlay("Hit");
      const std::vector<float> mix = Engine::Testing::MixOver(host(), 1);
      heard.insert(heard.end(), mix.begin(), mix.end());
    }
    return heard;
  };
  Only("");
  const std::vector<float> alone = jingle(false);
  SoundData* hit = nullptr;
  for (const auto& sound : sounds.allSounds)
    if (sound->SoundName() == "Hit") hit = sound.Get();
  ASSERT_NE(hit, nullptr);
  const float volume = hit->volume;
  hit->volume = 0.0f;
  const std::vector<float> withHits = jingle(true);
  hit->volume = volume;
  sounds.ambientSettings->SetValue(true);
  ASSERT_EQ(alone.size(), withHits.size());
  float peak = 0.0f, apart = 0.0f;
  for (std::size_t i = 0; i < alone.size(); ++i) {
    peak = std::max(peak, std::fabs(alone[i]));
    apart = std::max(apart, std::fabs(alone[i] - withHits[i]));
  }
  EXPECT_GT(peak, 0.05f) << "the jingle is heard";
  EXPECT_LT(apart, 1e-4f) << "the hits re-pitched the jingle";
}

}  // namespace
