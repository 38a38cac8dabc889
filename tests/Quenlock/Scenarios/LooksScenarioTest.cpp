// How the play field looks, on the real scenes: a ball skin and a paddle skin
// bought in the shop screens are worn at once by the waiting ball and the
// paddle, by every ball the three-ball power makes, and again after a restart
// of the program on the same save folder; the bricks wear the current
// palette's colours in the shade of their kind, and the next palette's once
// the scene is loaded again. Balls made or lost before the choice wear it when
// they come back into play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Engine/Data/SceneManager.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "GameSession.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/BricksSystem/BricksManager.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/Player/Paddle.hpp"
#include "Tessel/Modules/ColorSystem/ColorManager.hpp"
#include "Tessel/Modules/ShopSystem/ShopUI.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace {

using Quenlock::BallSystem::BallManager;
using Scenarios::Tap;
using Scenarios::kShopButton;
using Scenarios::kSecondShopTile;

// The buttons pressed, by their names in the Game scene's UI.
const char* const kOtherShopTab = "Ball Shop/Card/Tabs/Other";

const std::string kClassicBall = "sprites/ball_small.png";
const std::string kSunBall = "sprites/play/skins/ball_sun.png";
const std::string kLavaPaddle = "sprites/play/skins/paddle_lava.png";

class Looks : public Scenarios::GameSession {
 protected:
  static std::string SpriteOf(const Engine::Component& wearer) {
    const auto* sprite = wearer.GetComponent<Engine::SpriteRenderer>();
    return sprite && sprite->GetTexture() ? sprite->sprite : "";
  }
  std::string PaddleSprite() { return SpriteOf(*host().runtime().FindFirst<Quenlock::Player::Paddle>()); }
  static std::string FirstBallSprite() { return SpriteOf(*BallManager::Instance()->AllBallsInScene().at(0)); }
  // How many balls in play do not wear `sprite`.
  static int BallsNotWearing(const std::string& sprite) {
    int others = 0;
    for (const Quenlock::BallSystem::Ball* ball : BallManager::Instance()->AllBallsInScene())
      others += SpriteOf(*ball) != sprite;
    return others;
  }
};

TEST_F(Looks, SkinsBoughtInTheShopsAreWornAtOnceByEveryBallAndThePaddleAndAfterARestart) {
  ASSERT_TRUE(StartToGame());
  EXPECT_EQ(FirstBallSprite(), kClassicBall) << "a fresh install wears the free skins";
  const std::string classicPaddle = PaddleSprite();
  EXPECT_EQ(classicPaddle, "sprites/paddle.png");
  // A ball in the classic skin leaves play: the pool hands it out first.
  BallManager::Instance()->DespawnBall(BallManager::Instance()->SpawnBall({0.0f, 0.0f, 0.0f}));

  Tessel::Modules::WalletSystem::WalletsManager::Instance()->Money()->Add(200);
  Play(Tap(kShopButton) + "wait 60\n" + Tap(kSecondShopTile) + "wait 10\n");
  ASSERT_TRUE(IsOpen("Ball Shop"));
  EXPECT_EQ(FirstBallSprite(), kSunBall) << "the waiting ball changes as the skin is chosen";
  Play(Tap(kOtherShopTab) + "wait 60\n");
  ASSERT_TRUE(IsOpen("Paddle Shop"));
  Play(Tap(kSecondShopTile) + "wait 10\n");
  EXPECT_EQ(PaddleSprite(), kLavaPaddle);
  EXPECT_EQ(Tessel::Modules::WalletSystem::WalletsManager::Instance()->Money()->CurrentAmount(), 200 - 50 - 80);

  // Three-ball twice: the balls it makes wear the skin too.
  Play(Scenarios::DebugStart(5) + "key press Space\nwait 40\nkey press Space\nwait 2\n");
  ASSERT_EQ(State(), Scenarios::GameState::InGame);
  // More than three: the second tripling made balls too (one flung downwards may have fallen already).
  EXPECT_GT(BallManager::Instance()->AllBallsInScene().size(), 3u);
  EXPECT_EQ(BallsNotWearing(kSunBall), 0);

  Quit();  // the shop wrote its choice when it was made
  Launch();
  ASSERT_TRUE(StartToGame());
  EXPECT_EQ(FirstBallSprite(), kSunBall);
  EXPECT_EQ(PaddleSprite(), kLavaPaddle);
  EXPECT_EQ(host().log().Count(Engine::LogLevel::Warning), 0);
}

// Counts the level's bricks that follow the palette, checking each against it.
int BricksWearing(const Tessel::Modules::ColorSystem::ColorPalette& palette, int& darker) {
  int following = 0;
  darker = 0;
  for (const auto& brick : Quenlock::BricksSystem::BricksManager::Instance()->AllDestructibleBricks()) {
    if (brick->paletteColor < 0) continue;
    ++following;
    darker += brick->paletteShade < 1.0f;
    const Engine::Color chosen = palette.brickColors.at(std::size_t(brick->paletteColor) % palette.brickColors.size());
    const Engine::Color shown = brick->brickSprite->color;
    EXPECT_NEAR(shown.r, chosen.r * brick->paletteShade, 1e-5f) << brick->GameObject().Name();
    EXPECT_NEAR(shown.g, chosen.g * brick->paletteShade, 1e-5f) << brick->GameObject().Name();
    EXPECT_NEAR(shown.b, chosen.b * brick->paletteShade, 1e-5f) << brick->GameObject().Name();
    EXPECT_EQ(brick->MainColor(), shown) << "unharmed, and its burst takes this colour";
  }
  return following;
}

TEST_F(Looks, TheBricksWearTheCurrentPaletteInTheShadeOfTheirKind) {
  using Tessel::Modules::ColorSystem::ColorManager;
  ASSERT_TRUE(StartToGame());
  Engine::SaveStore::SetInt("CurrentLevelKey", 5);  // normal and strong bricks
  Quit();
  Launch();
  ASSERT_TRUE(StartToGame());
  int darker = 0;
  const int bricks = int(Quenlock::BricksSystem::BricksManager::Instance()->AllDestructibleBricks().size());
  EXPECT_EQ(BricksWearing(*ColorManager::Instance()->GetCurrentPalette(), darker), bricks);
  EXPECT_GT(darker, 0) << "the strong bricks";
  EXPECT_LT(darker, bricks);

  ColorManager::Instance()->NextPalette();
  ASSERT_TRUE(Engine::SceneManager::Get().LoadScene("Game"));
  host().Frames(2);
  EXPECT_EQ(BricksWearing(*ColorManager::Instance()->GetCurrentPalette(), darker), bricks);
}

}  // namespace

namespace {

bool SameColour(Engine::Color a, Engine::Color b) {
  return std::abs(a.R8() - b.R8()) <= 2 && std::abs(a.G8() - b.G8()) <= 2 && std::abs(a.B8() - b.B8()) <= 2;
}

// The field's background is the palette's gradient: its top colour in the top
// row, its bottom colour in the last, and it follows the next palette.
TEST_F(Looks, TheFieldIsThePalettesGradientAndFollowsTheNextPalette) {
  using Tessel::Modules::ColorSystem::ColorManager;
  ASSERT_TRUE(StartToGame());
  auto& target = Engine::Renderer::Current()->Target();
  for (int step = 0; step < 2; ++step) {
    const auto& palette = *ColorManager::Instance()->GetCurrentPalette();
    ASSERT_NE(palette.backgroundColor, palette.backgroundBottomColor) << "a palette with a gradient";
    host().Frames(1);
    EXPECT_TRUE(SameColour(target.ReadPixel(5, target.Height() - 1), palette.backgroundColor)) << "step " << step;
    EXPECT_TRUE(SameColour(target.ReadPixel(5, 0), palette.backgroundBottomColor)) << "step " << step;
    ColorManager::Instance()->NextPalette();
  }
}

}  // namespace
