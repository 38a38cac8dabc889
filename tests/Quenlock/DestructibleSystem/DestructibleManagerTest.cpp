// The picture's progress and its win: the share destroyed is sent after each
// hit of the main picture and in the frame pixels go without one, and the
// level is won at the threshold.
#include <gtest/gtest.h>

#include <vector>

#include "../Support/PlayFixture.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Render/ParticleSystem.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Tessel/Core/GameManager.hpp"

namespace {

using Quenlock::DestructibleSystem::DestructibleManager;
using Quenlock::DestructibleSystem::DestructibleObject;

// Checks the winning rule first on bare pixel counts, then through a manager listening to a real
// picture. The first number of a case is the pixels left, the second the pixels at the start. In
// the fixture, pixels are erased silently and a separate hit makes the manager measure the
// picture, send the share destroyed and test for the win. Only the registered main picture counts
// for this, while hits on another one still show their effect.
struct ThresholdCase {
  int opaque, start;
  float minRatio;
  bool wins;
};

// The float threshold has to act like its written decimal: 700 of 1000 must win although 0.7f is
// slightly smaller than 0.7. The allowance for that must stay below one pixel of the largest
// picture here, since 35001 of 700000 is only about 0.0000014 over the limit and must not win.
TEST(WinThreshold, IsTheDecimalTheDesignerWrote) {
  const ThresholdCase cases[] = {
      {50, 1000, 0.05f, true},   // exactly 5 % left
      {51, 1000, 0.05f, false},
      {49, 1000, 0.05f, true},
      {700, 1000, 0.7f, true},   // 0.7f is a hair below 0.7
      {701, 1000, 0.7f, false},
      {3, 7, 0.42857143f, true},  // 3/7 as a float
      {35000, 700000, 0.05f, true},
      {35001, 700000, 0.05f, false},
      {0, 0, 0.05f, true},  // a picture with nothing to erase reads 0
  };
  for (const ThresholdCase& c : cases)
    EXPECT_EQ(DestructibleManager::RatioWins(c.opaque, c.start, c.minRatio), c.wins)
        << c.opaque << " of " << c.start << " at " << c.minRatio;
}

class PictureProgress : public PlayTest::PlayFixture {
 protected:
  PictureProgress() {
    manager = host.Create("Destructible Manager")->AddComponent<DestructibleManager>();
    manager->diePool = &MakePool("Effects/PictureHit");
    picture = &MakePicture({0, 0, 0});  // 20 x 20 pixels
    // Registration makes this the picture whose hits send progress; the listener below records
    // each value sent.
    manager->RegisterMainDestructibleObject(picture->GetComponent<DestructibleObject>());
    manager->OnProgressionRatioChanged.Add([this](float value) { progress.push_back(value); });
  }
  DestructibleObject& Main() { return *picture->GetComponent<DestructibleObject>(); }

  DestructibleManager* manager = nullptr;
  Engine::DestructibleSprite* picture = nullptr;
  std::vector<float> progress;
};

TEST_F(PictureProgress, SendsTheShareDestroyedAndWinsAtTheThreshold) {
  ErasePixels(*picture, 120);  // 30 % of 400, erased without a hit: nothing yet
  EXPECT_TRUE(progress.empty());
  Main().Damage(false);
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_FLOAT_EQ(progress[0], 0.3f);
  EXPECT_FALSE(host.log().Contains(Engine::LogLevel::Info, "0.7 - Picture")) << "a shipped run writes no line a hit";
  EXPECT_EQ(LogCount("Win"), 0);
  BootDebugKit();
  Main().Damage(false);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Info, "0.7 - Picture"));

  ErasePixels(*picture, 259);  // 21 left: 5.25 %
  Main().Damage(false);
  EXPECT_EQ(LogCount("Win"), 0);
  ErasePixels(*picture, 1);  // 20 left: exactly 5 %
  Main().Damage(false);
  EXPECT_EQ(LogCount("Win"), 1);
  EXPECT_EQ(manager->DiePool()->InstanceCount(), 4u);  // one effect at every hit
}

// The paddle gun's stamps erase pixels without a hit: they count in the frame
// they go, the win included, and a frame with nothing erased sends nothing.
TEST_F(PictureProgress, PixelsErasedWithoutAHitCountInTheFrameTheyGo) {
  Engine::GameObject* managers = host.Create("Managers");
  auto* game = managers->AddComponent<Tessel::Core::GameManager>();
  managers->AddComponent<Quenlock::Core::LevelManager>();
  game->StartGame();
  host.Frames(1);
  EXPECT_TRUE(progress.empty()) << "nothing erased yet";
  ErasePixels(*picture, 120);
  host.Frames(1);
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_FLOAT_EQ(progress[0], 0.3f);
  host.Frames(3);
  EXPECT_EQ(progress.size(), 1u);

  Main().Damage(false);  // a hit sends its own, and the frame after adds none
  ErasePixels(*picture, 1);
  Main().Damage(false);
  host.Frames(1);
  EXPECT_EQ(progress.size(), 3u);

  ErasePixels(*picture, 259);  // 20 left: exactly 5 %
  host.Frames(1);
  EXPECT_EQ(progress.size(), 4u);
  EXPECT_EQ(LogCount("Win"), 1);
  EXPECT_EQ(game->CurrentState(), Tessel::Core::GameState::Win);
}

TEST_F(PictureProgress, HitsPastTheThresholdWinOnceAndTheGameManagerRefusesNothing) {
  Engine::GameObject* managers = host.Create("Managers");
  auto* game = managers->AddComponent<Tessel::Core::GameManager>();
  managers->AddComponent<Quenlock::Core::LevelManager>();
  // The game must be running, or the win would be refused.
  game->StartGame();
  // 10 of 400 pixels are left, 2.5 %, so each of the 50 hits finds the picture past the threshold.
  // The missing warning further down shows that the later hits do not ask for the win again.
  ErasePixels(*picture, 390);
  for (int hit = 0; hit < 50; ++hit) Main().Damage(false);
  EXPECT_EQ(LogCount("Win"), 1);
  EXPECT_EQ(game->CurrentState(), Tessel::Core::GameState::Win);
  EXPECT_FALSE(host.log().Contains(Engine::LogLevel::Warning, "Can't Win, the game hasn't started yet || Lost"));
  EXPECT_EQ(progress.size(), 50u) << "every hit still sends its progress";
}

TEST_F(PictureProgress, AnotherPictureShowsItsHitsButMakesNoProgress) {
  Engine::DestructibleSprite& other = MakePicture({5, 0, 0});
  // One pixel of 400 is left, which would win at once if this were the main picture.
  ErasePixels(other, 399);
  other.GetComponent<DestructibleObject>()->Damage(false);
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(LogCount("Win"), 0);
  EXPECT_EQ(manager->DiePool()->InstanceCount(), 1u);
}

TEST_F(PictureProgress, ABallHitJoltsThePictureAwayAndItSettlesBack) {
  host.Frames(1);  // the picture's rest position is taken on its first frame
  Engine::GameObject* ball = host.Create("Ball");
  // The ball is straight below, so the whole jolt goes upwards and shows in y alone.
  ball->Transform().SetPosition({0, -3, 0});
  auto* hitBall = ball->AddComponent<Quenlock::BallSystem::Ball>();
  Main().Damage(*hitBall, false);
  EXPECT_NEAR(picture->Transform().Position().y, 0.2f, 1e-5f);  // shakeAmount, straight away from the ball
  host.Frames(30);
  EXPECT_NEAR(picture->Transform().Position().y, 0.0f, 1e-3f);
}

}  // namespace

namespace {

// The real hit effect: its debris takes the main picture's colour where the
// hit lands, and the colour it was made with where the picture has none.
TEST_F(PictureProgress, HitDebrisTakesThePicturesColourWhereItLands) {
  Engine::PixelPicture green(20, 20, Engine::Color::Green());
  picture->SetPicture(std::move(green));
  Engine::GameObject* onPicture = manager->diePool->Spawn({0.5f, 0.5f, 0.0f});
  auto* debris = onPicture->GetComponent<Engine::ParticleSystem>();
  ASSERT_NE(debris, nullptr);
  EXPECT_EQ(debris->startColor, Engine::Color::Green());
  EXPECT_GT(debris->ParticleCount(), 0);
  onPicture->SetActive(false);  // back to the pool, and out again far from the picture
  Engine::GameObject* offPicture = manager->diePool->Spawn({8.0f, 8.0f, 0.0f});
  ASSERT_EQ(offPicture, onPicture) << "the same pooled effect";
  EXPECT_EQ(debris->startColor, Engine::Color::FromBytes(0xFF, 0xF3, 0xD6, 0xFF)) << "as the template made it";
}

}  // namespace
