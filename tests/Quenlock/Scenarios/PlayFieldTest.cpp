// The real Game scene, booted from the first scene: a drag starts the level,
// the bot wins the first level at its picture's threshold, which is exact to
// the pixel, losing every ball loses, Space multiplies 199 balls into 597
// (balls made while the level loads), a level picked out of order plays its
// own content, and the last of the thirty levels makes its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "PlayField.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UILayout.hpp"
#include "Quenlock/Autoplay.hpp"
#include "Quenlock/BricksSystem/BricksManager.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Quenlock/Player/Paddle.hpp"
#include "Quenlock/Player/PaddleKeys.hpp"
#include "Quenlock/Player/PlayerController.hpp"
#include "Quenlock/Player/PlayerPowerUpInteractor.hpp"
#include "Quenlock/PowerUpSystem/PowerUpManager.hpp"
#include "Quenlock/UI/PowerUpNamePopup.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/UI/MenuSystem/MenuManager.hpp"

namespace {

using namespace Scenarios;
using Tessel::Modules::LevelsSystem::LevelsManager;

TEST_F(PlayField, ADragStartsTheLevelAndTheFirstBallComesDownOntoThePaddle) {
  StartToGame();
  EXPECT_EQ(LevelsManager::Instance()->levelsCount, static_cast<int>(LevelManager::Instance()->levels.size()))
      << "one template for every level";
  Quenlock::BallSystem::Ball* first = BallManager::Instance()->AllBallsInScene().at(0);
  host.Frames(30);
  EXPECT_TRUE(first->IsStopped()) << "waits for the drag";
  DragPaddleTo(0.5f);
  EXPECT_EQ(State(), GameState::InGame);
  EXPECT_FALSE(first->IsStopped());
  ASSERT_TRUE(RunUntil([&] { return first->Velocity().y > 9.0f; }, 120)) << "bounced off the paddle at full speed";
  EXPECT_EQ(host.log().Count(Engine::LogLevel::Error), 0);
}

// A new player's first drag goes sideways at a hand's pace, from anywhere on
// the field: the waiting ball lands on the paddle before the drag has taken
// the paddle from under it.
TEST_F(PlayField, AFirstSidewaysDragAtAHandsPaceStillCatchesTheFirstBall) {
  StartToGame();
  Quenlock::BallSystem::Ball* first = BallManager::Instance()->AllBallsInScene().at(0);
  const glm::vec2 start{-1.0f, 0.0f};
  Finger(Type::TouchDown, start);
  host.Frames(1);
  for (int frame = 1; frame <= 20; ++frame) {  // 2 units in a third of a second
    Finger(Type::TouchMove, start + glm::vec2(0.1f * float(frame), 0.0f));
    host.Frames(1);
  }
  ASSERT_EQ(State(), GameState::InGame);
  EXPECT_TRUE(RunUntil([&] { return first->Velocity().y > 9.0f; }, 60)) << "the paddle sent it up";
}

// A caught power-up says what it was, where the paddle caught it, for a moment.
TEST_F(PlayField, ACaughtPowerUpShowsItsNameWhereItWasCaught) {
  StartToGame();
  DragPaddleTo(0.5f);
  auto* popup = Engine::Runtime::Get().FindFirst<Quenlock::UI::PowerUpNamePopup>();
  ASSERT_NE(popup, nullptr);
  const auto* group = popup->GetComponent<Engine::CanvasGroup>();
  const struct {
    Quenlock::PowerUpSystem::PowerUpType type;
    const char* name;
  } kinds[] = {{Quenlock::PowerUpSystem::PowerUpType::ThreeBall, "x3"},
               {Quenlock::PowerUpSystem::PowerUpType::Shooter, "Gun"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    EXPECT_EQ(group->alpha, 0.0f) << "nothing shows before a catch";
    Engine::GameObject* above = host.Create("Above The Paddle");
    above->Transform().SetPosition(ThePaddle().Transform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
    ASSERT_NE(Quenlock::PowerUpSystem::PowerUpManager::Instance()->SpawnPowerUp(kind.type, *above), nullptr);
    ASSERT_TRUE(RunUntil([&] { return group->alpha > 0.0f; }, 120)) << "never caught";
    EXPECT_EQ(popup->label->Text(), kind.name);
    const glm::vec3 paddle = Engine::Camera::Main()->WorldToScreenPoint(ThePaddle().Transform().Position());
    const Engine::UIRect shown = Engine::UILayout::ScreenBounds(popup->GameObject());
    EXPECT_NEAR(shown.Center().x, paddle.x, 40.0f);
    EXPECT_NEAR(shown.Center().y, paddle.y, 80.0f);
    host.Frames(60);  // a second
    EXPECT_EQ(group->alpha, 0.0f) << "gone again";
  }
}

// Left and Right, A and D drive the paddle at its keys' speed inside its
// range, and the first of them starts the level as the first long drag does;
// behind the level select they do nothing.
TEST_F(PlayField, TheArrowKeysAndADDriveThePaddleAndTheFirstStartsTheLevel) {
  StartToGame();
  Quenlock::Player::Paddle& paddle = ThePaddle();
  const float speed = paddle.GetComponent<Quenlock::Player::PaddleKeys>()->speed;
  ASSERT_GT(speed, 0.0f);
  auto* menus = Tessel::UI::MenuSystem::MenuManager::Instance();
  menus->TryOpen("Levels");
  HoldKey(Engine::Key::Right, 10);
  EXPECT_EQ(State(), GameState::PreGame) << "not from behind the level select";
  EXPECT_FLOAT_EQ(paddle.TargetPosition().x, 0.0f);
  menus->TryClose("Levels");
  host.Frames(30);

  const struct {
    Engine::Key key;
    float direction;
  } keys[] = {{Engine::Key::Right, 1.0f}, {Engine::Key::Left, -1.0f}, {Engine::Key::D, 1.0f}, {Engine::Key::A, -1.0f}};
  for (const auto& key : keys) {
    SCOPED_TRACE(std::string(Engine::ToString(key.key)));
    const float before = paddle.TargetPosition().x;
    HoldKey(key.key, 10);  // a sixth of a second
    EXPECT_NEAR(paddle.TargetPosition().x - before, key.direction * speed / 6.0f, 0.01f);
    EXPECT_EQ(State(), GameState::InGame);
  }
  HoldKey(Engine::Key::Right, 120);
  EXPECT_FLOAT_EQ(paddle.TargetPosition().x, paddle.GetComponent<Quenlock::Player::PlayerController>()->PeddleMoveConstrain().y);
  host.Frames(30);
  EXPECT_NEAR(paddle.Transform().Position().x, paddle.TargetPosition().x, 0.05f) << "the paddle glides there";
}

TEST_F(PlayField, TheLevelIsLostWhenItsLastBallFallsPastThePaddle) {
  StartToGame();
  DragPaddleTo(3.7f);  // starts the level and moves away from the ball
  ASSERT_TRUE(RunUntil([] { return State() == GameState::Lose; }, 300));
  EXPECT_EQ(Balls(), 0u);
  EXPECT_EQ(LogCount("All Balls Gone YOU LOOOOSE!!!!!"), 1);
}

TEST_F(PlayField, TheBotWinsTheFirstLevelAtItsPictureThreshold) {
  StartToGame();
  Quenlock::Core::Level* level = LevelManager::Instance()->CurrentLevel();
  ASSERT_EQ(level->GameObject().Name(), "Level1");
  Engine::DestructibleSprite& picture = *level->DestructibleObject()->DestructibleSprite();
  // Most of the picture gone already, so the bot's part is the last hits; the
  // bricks put away, so the picture is the only way to win.
  ErasePixels(picture, static_cast<int>(picture.StartOpaqueCount() * 0.93f));
  for (const auto& brick : Quenlock::BricksSystem::BricksManager::Instance()->AllDestructibleBricks())
    brick->GameObject().SetActive(false);
  Quenlock::Autoplay::Start();
  ASSERT_TRUE(RunUntil([] { return State() == GameState::Win; }, 60 * 90));
  EXPECT_LE(picture.AlphaRatio(), 0.05f);
  EXPECT_GT(picture.AlphaRatio(), 0.03f) << "won as the threshold was crossed";
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 2);
  const auto& entries = host.log().Entries();
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const Engine::LogEntry& entry) { return entry.message.starts_with("Autoplay: Win after "); }),
            1)
      << "the bot tells the result";
}

// The balls come from a pool filled while the level loads, as many as the
// largest tripling needs: no tripling makes any, and balls lost and brought
// back all level long leave nothing behind.
TEST_F(PlayField, SpaceTriplesOneHundredAndNinetyNineBallsIntoFiveHundredAndNinetySeven) {
  StartToGame();
  ASSERT_EQ(Balls(), 1u) << "the waiting first ball";
  EXPECT_EQ(Engine::Runtime::Get().FindFirst<Quenlock::Player::PlayerPowerUpInteractor>()->MostBalls(), 597);
  EXPECT_EQ(BallObjects(), 597u) << "made while the level loads";
  // Hundreds of balls clear the first level's bricks in a second: they are made
  // to hold out, so the level stays in play for every round.
  for (const auto& brick : Quenlock::BricksSystem::BricksManager::Instance()->AllDestructibleBricks()) {
    brick->maxHealth = 1000000;
    brick->SetCurrentHealth(brick->maxHealth);
  }
  DragPaddleTo(0.5f);
  FillBallsTo(199);
  PressSpace();
  EXPECT_EQ(Balls(), 597u);
  EXPECT_EQ(BallObjects(), 597u) << "the tripling made none";
  host.Frames(40);  // past the cool-down; a companion thrown downwards may fall past the paddle
  const std::size_t inPlay = Balls();
  ASSERT_GE(inPlay, 200u);
  PressSpace();
  EXPECT_EQ(Balls(), inPlay) << "at the limit nothing more is made";
  host.Frames(60);
  EXPECT_EQ(State(), GameState::InGame);

  for (int round = 0; round < 3; ++round) {
    while (Balls() > 1) BallManager::Instance()->DespawnBall(BallManager::Instance()->AllBallsInScene().back());
    // The ball kept from the round before is held still: where the level lets it
    // fall past the paddle in the frame of the press, it would not be tripled.
    BallManager::Instance()->AllBallsInScene().front()->Stop();
    FillBallsTo(199);
    host.Frames(31);  // past the cool-down
    FillBallsTo(199);
    PressSpace();
    EXPECT_EQ(Balls(), 597u) << "round " << round;
  }
  EXPECT_EQ(BallObjects(), 597u) << "every ball lost was used again";
  EXPECT_EQ(State(), GameState::InGame);
}

TEST_F(PlayField, TheLevelIsWonWhenThePicturesLastPixelAboveTheThresholdGoes) {
  StartToGame();
  LevelManager::Instance()->StartGame();
  ASSERT_EQ(State(), GameState::InGame);
  Quenlock::DestructibleSystem::DestructibleObject& picture =
      *LevelManager::Instance()->CurrentLevel()->DestructibleObject();
  Engine::DestructibleSprite& sprite = *picture.DestructibleSprite();
  const int threshold = sprite.StartOpaqueCount() / 20;  // the most pixels left at which 5 % or less is left
  ErasePixels(sprite, sprite.Picture().OpaqueCount() - threshold - 1);
  picture.Damage(false);
  EXPECT_EQ(State(), GameState::InGame) << "one pixel more than 5 % left";
  ErasePixels(sprite, 1);
  picture.Damage(false);
  EXPECT_EQ(State(), GameState::Win);
}

TEST_F(PlayField, ALevelPickedOutOfOrderPlaysItsOwnTemplate) {
  StartToGame();
  const LevelsManager& levels = *LevelsManager::Instance();
  LevelsManager::Instance()->OpenCustomLevel(levels.GetAllLevels()->at(2));
  ASSERT_TRUE(RunUntil([] {
    return LevelManager::Instance() && LevelManager::Instance()->CurrentLevel() &&
           LevelManager::Instance()->CurrentLevel()->GameObject().Name() == "Level3";
  }, 600));
  EXPECT_EQ(levels.CurrentLevelIndex(), 1) << "the counter stays";
  EXPECT_EQ(State(), GameState::PreGame);
}

TEST_F(PlayField, TheLastOfTheThirtyLevelsMakesItsLargePictureAndBricks) {
  StartToGame();
  LevelsManager& levels = *LevelsManager::Instance();
  ASSERT_EQ(levels.GetAllLevels()->size(), 30u);
  levels.OpenCustomLevel(levels.GetAllLevels()->back());
  ASSERT_TRUE(RunUntil([] {
    return LevelManager::Instance() && LevelManager::Instance()->CurrentLevel() &&
           LevelManager::Instance()->CurrentLevel()->GameObject().Name() == "Level30";
  }, 600));
  host.Frames(1);  // the bricks manager lists the bricks on its first frame
  const Engine::DestructibleSprite& picture =
      *LevelManager::Instance()->CurrentLevel()->DestructibleObject()->DestructibleSprite();
  EXPECT_GE(std::max(picture.Picture().Width(), picture.Picture().Height()), 1024);
  EXPECT_GT(picture.StartOpaqueCount(), 0);
  EXPECT_FALSE(Quenlock::BricksSystem::BricksManager::Instance()->AllDestructibleBricks().empty());
  EXPECT_EQ(host.log().Count(Engine::LogLevel::Error), 0);
}

// A crowd of balls pressed against a wall, tripled into as many as the game
// makes (597), must stay inside the walls: a ball that gets through one leaves
// play at once, so the level can still end.
struct Crowd {
  const char* wall;
  glm::vec2 first, step;  // where the 199 balls line up along the wall
  glm::vec2 velocity;     // into the wall
  friend void PrintTo(const Crowd& crowd, std::ostream* out) { *out << crowd.wall; }
};

class CrowdAgainstAWall : public PlayField, public ::testing::WithParamInterface<Crowd> {};

TEST_P(CrowdAgainstAWall, NoBallStaysInPlayOutsideTheWalls) {
  constexpr float kInsideX = 4.5f, kInsideTop = 6.0f;  // the walls' inner faces in the Game scene
  StartToGame();
  DragPaddleTo(0.5f);
  ASSERT_EQ(State(), GameState::InGame);
  const Crowd crowd = GetParam();
  BallManager& balls = *BallManager::Instance();
  for (int i = 0; static_cast<int>(Balls()) < 199; ++i) {
    Quenlock::BallSystem::Ball* ball = balls.SpawnBall({crowd.first + static_cast<float>(i) * crowd.step, 0.0f});
    ball->Shoot(crowd.velocity);
  }
  PressSpace();
  ASSERT_EQ(Balls(), 597u);
  int outsideSeen = 0;
  for (int frame = 0; frame < 600; ++frame) {  // on behind the win card too
    host.Frames(1);
    for (const Quenlock::BallSystem::Ball* ball : balls.AllBallsInScene()) {
      const glm::vec3 at = ball->Transform().Position();
      if (std::abs(at.x) > kInsideX || at.y > kInsideTop) ++outsideSeen;
    }
  }
  EXPECT_EQ(outsideSeen, 0) << "ball-frames outside the " << crowd.wall << " wall";
}

INSTANTIATE_TEST_SUITE_P(
    EachWall, CrowdAgainstAWall,
    ::testing::Values(Crowd{"left", {-4.3f, -3.0f}, {0.0f, 0.04f}, {-10.0f, 0.5f}},
                      Crowd{"right", {4.3f, -3.0f}, {0.0f, 0.04f}, {10.0f, 0.5f}},
                      Crowd{"top", {-4.0f, 5.8f}, {0.04f, 0.0f}, {0.5f, 10.0f}}),
    [](const ::testing::TestParamInfo<Crowd>& info) { return std::string(info.param.wall); });

}  // namespace
