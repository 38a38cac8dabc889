// The ball manager: the waiting first ball, its release, the last ball out
// losing the level, once, and which feedbacks a ball's contact plays.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../Support/PlayFixture.hpp"
#include "Engine/Data/DataLibrary.hpp"
#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "FreshBroadcasters.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"

namespace {

using Quenlock::BallSystem::Ball;
using Quenlock::BallSystem::BallManager;
using Tessel::Core::GameState;

constexpr const char* kAllGone = "All Balls Gone YOU LOOOOSE!!!!!";

class BallManagerTest : public PlayTest::PlayFixture {
 protected:
  BallManagerTest() {
    Engine::GameObject* managers = host.Create("Managers");
    game = managers->AddComponent<Tessel::Core::GameManager>();
    managers->AddComponent<Quenlock::Core::LevelManager>();
    Engine::GameObject* spawn = host.Create("Spawn");
    spawn->Transform().SetPosition({1.0f, -2.0f, 0.0f});
    dies = &MakePool("Play/BallHitEffect");
    balls = managers->AddComponent<BallManager>();
    balls->ballTemplate = Engine::TemplateRef(Engine::DataLibrary::Current()->FindTemplate("Ball"));
    balls->spawnPoint = spawn;
    balls->ballDiePool = dies;
    host.Frames(1);
  }
  Tessel::Testing::FreshBroadcasters broadcasters;
  Tessel::Core::GameManager* game = nullptr;
  BallManager* balls = nullptr;
  Engine::ObjectPool* dies = nullptr;
};

TEST_F(BallManagerTest, TheFirstBallWaitsStoppedAtTheSpawnUntilTheGameStarts) {
  ASSERT_EQ(balls->AllBallsInScene().size(), 1u);
  Ball* first = balls->AllBallsInScene()[0];
  EXPECT_TRUE(first->IsStopped());
  EXPECT_EQ(first->Transform().Position(), glm::vec3(1.0f, -2.0f, 0.0f));
  host.Frames(30);
  EXPECT_EQ(first->Transform().Position(), glm::vec3(1.0f, -2.0f, 0.0f));

  Tessel::Core::GameStateEvent::Trigger(GameState::Win);
  EXPECT_TRUE(first->IsStopped()) << "only InGame releases it";
  game->StartGame();
  EXPECT_FALSE(first->IsStopped());
  EXPECT_EQ(first->Velocity(), glm::vec2(0.0f)) << "released, not launched";
}

TEST_F(BallManagerTest, TheLevelIsLostOnlyWhenTheLastBallLeavesAndOnlyOnce) {
  game->StartGame();
  Ball* first = balls->AllBallsInScene()[0];
  Ball* second = balls->SpawnBall({0, 0, 0});
  Ball* third = balls->SpawnBall({0, 1, 0});
  ASSERT_EQ(balls->AllBallsInScene().size(), 3u);
  EXPECT_FALSE(second->IsStopped()) << "later balls start dynamic";

  balls->DespawnBall(second);
  balls->DespawnBall(second);  // a shredder may report the same ball twice
  balls->DespawnBall(nullptr);
  EXPECT_EQ(dies->InstanceCount(), 1u);
  EXPECT_FALSE(second->GameObject().ActiveSelf());
  balls->DespawnBall(first);
  EXPECT_EQ(game->CurrentState(), GameState::InGame);
  EXPECT_EQ(LogCount(kAllGone), 0);

  balls->DespawnBall(third);
  EXPECT_EQ(dies->InstanceCount() - dies->InactiveCount(), 3u) << "the last effect comes before the loss";
  EXPECT_EQ(LogCount(kAllGone), 1);
  EXPECT_EQ(game->CurrentState(), GameState::Lose);
  balls->DespawnBall(third);
  EXPECT_EQ(LogCount(kAllGone), 1);
}

TEST_F(BallManagerTest, LosingTheWaitingBallBeforeTheStartIsRefusedByTheGameManager) {
  balls->DespawnBall(balls->AllBallsInScene()[0]);
  EXPECT_EQ(LogCount(kAllGone), 1);
  EXPECT_EQ(game->CurrentState(), GameState::PreGame);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "Can't Lose"));
}

// A ball that left play is used again, and must be indistinguishable from one
// made new: the waiting ball (stopped) and a flying one, lost and spawned
// again, start at rest, dynamic, where they are spawned, and fall and fly as
// a ball just made from the template does.
TEST_F(BallManagerTest, ABallThatLeftPlayComesBackAsANewOne) {
  Ball* waiting = balls->AllBallsInScene()[0];
  balls->SpawnBall({-4, 0, 0});  // stays in play: the level goes on
  balls->DespawnBall(waiting);
  Ball* wasWaiting = balls->SpawnBall({0, 1, 0});
  ASSERT_EQ(wasWaiting, waiting) << "the ball given back is used again";
  EXPECT_FALSE(wasWaiting->IsStopped()) << "dynamic, as the template makes it";
  EXPECT_EQ(wasWaiting->Transform().Position(), glm::vec3(0, 1, 0));

  game->StartGame();
  Ball* flying = balls->SpawnBall({-3, 0, 0});
  flying->Shoot({3, 4});
  host.Frames(20);
  balls->DespawnBall(flying);
  Ball* again = balls->SpawnBall({-2, 1, 0});
  ASSERT_EQ(again, flying);
  Ball* fresh = balls->SpawnBall({2, 1, 0});
  EXPECT_NE(fresh, flying) << "none left to use again: made new";
  EXPECT_EQ(again->Velocity(), glm::vec2(0.0f));
  EXPECT_EQ(again->Transform().Rotation(), glm::quat(1, 0, 0, 0));
  host.Frames(10);
  EXPECT_LT(fresh->Velocity().y, 0.0f) << "the template's gravity";
  EXPECT_EQ(again->Velocity(), fresh->Velocity());

  again->AddVelocity({0, 5});
  again->UpdateVelocity();
  EXPECT_NEAR(glm::length(again->Velocity()), again->mainSpeed, 1e-4f);
  EXPECT_EQ(balls->AllBallsInScene().size(), 4u);
  EXPECT_EQ(game->CurrentState(), GameState::InGame);
}

TEST_F(BallManagerTest, ABallGivenBackTwiceIsHandedOutOnceAndLossesPileNothingUp) {
  game->StartGame();
  Ball* ball = balls->SpawnBall({0, 0, 0});
  balls->DespawnBall(ball);
  balls->DespawnBall(ball);
  Ball* first = balls->SpawnBall({0, 0, 0});
  Ball* second = balls->SpawnBall({0, 0, 0});
  EXPECT_EQ(first, ball);
  EXPECT_NE(second, ball);

  // A long level: balls made and lost again and again; the scene holds only the most ever in play at once.
  for (int round = 0; round < 50; ++round) {
    Ball* made = balls->SpawnBall({0, 0, 0});
    host.Frames(1);
    balls->DespawnBall(made);
  }
  EXPECT_EQ(host.runtime().FindAll<Ball>(true).size(), 4u);
  EXPECT_EQ(balls->AllBallsInScene().size(), 3u);
  EXPECT_EQ(game->CurrentState(), GameState::InGame);
}

// A ball that got through a wall leaves play in the next frame, with its die
// effect, and the last one to leave loses the level; one on the field's edge stays.
TEST_F(BallManagerTest, ABallOutsideTheFieldLeavesPlayInTheNextFrameAndTheLastOneLoses) {
  balls->fieldMin = {-4.5f, -11.0f};
  balls->fieldMax = {4.5f, 6.0f};
  game->StartGame();
  Ball* onEdge = balls->AllBallsInScene()[0];
  onEdge->Stop();
  onEdge->Transform().SetPosition({4.5f, 6.0f, 0.0f});
  const glm::vec3 outside[] = {{-4.6f, 0.0f, 0.0f}, {4.6f, 0.0f, 0.0f}, {0.0f, 6.1f, 0.0f}, {-9.0f, -12.0f, 0.0f}};
  for (const glm::vec3& at : outside) balls->SpawnBall(at)->Stop();
  host.Frames(1);
  EXPECT_EQ(balls->AllBallsInScene(), std::vector<Ball*>{onEdge});
  EXPECT_EQ(dies->InstanceCount(), 4u);
  EXPECT_EQ(game->CurrentState(), GameState::InGame);

  onEdge->Transform().SetPosition({4.51f, 0.0f, 0.0f});
  host.Frames(1);
  EXPECT_TRUE(balls->AllBallsInScene().empty());
  EXPECT_EQ(LogCount(kAllGone), 1);
  EXPECT_EQ(game->CurrentState(), GameState::Lose);
}

// An effect that counts how often it was played.
struct Counted : Engine::FeedbackEffect {
  int plays = 0;
  void Perform(bool) override { ++plays; }
};

TEST_F(BallManagerTest, AContactPlaysThePicturesTheHitThingsOrTheWallsFeedbacksOrNone) {
  Counted* counts[3] = {};
  Engine::Ref<Engine::FeedbackPlayer>* players[3] = {&balls->hitPictureFeedbacks, &balls->hitBrickFeedbacks,
                                                     &balls->hitWallFeedbacks};
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject* object = host.Create("Feedbacks " + std::to_string(i));
    counts[i] = object->AddComponent<Counted>();
    auto* player = object->AddComponent<Engine::FeedbackPlayer>();
    player->feedbacks = {counts[i]};
    *players[i] = player;
  }
  balls->wallLayers.bits = 1u << Engine::ProjectSettings::Current().LayerIndex("Wall");
  Engine::GameObject wall("Wall"), paddle("Paddle");
  wall.SetLayer(Engine::ProjectSettings::Current().LayerIndex("Wall"));
  paddle.SetLayer(Engine::ProjectSettings::Current().LayerIndex("Paddle"));
  struct Case {
    const Engine::GameObject& other;
    bool damaged, picture;
    int picturePlays, hitPlays, wallPlays;
  };
  const Case cases[] = {
      {paddle, false, true, 1, 0, 0},  // the picture, whatever its layer
      {paddle, true, false, 0, 1, 0},  // a brick, a bomb
      {wall, true, false, 0, 1, 0},    // a hittable on a wall layer counts as hit
      {wall, false, false, 0, 0, 1},
      {paddle, false, false, 0, 0, 0},  // the paddle plays its own
  };
  for (const Case& c : cases) {
    for (Counted* count : counts) count->plays = 0;
    balls->PlayContactFeedbacks(c.other, c.damaged, c.picture);
    EXPECT_EQ(counts[0]->plays, c.picturePlays) << c.other.Name() << " " << c.damaged << c.picture;
    EXPECT_EQ(counts[1]->plays, c.hitPlays) << c.other.Name() << " " << c.damaged << c.picture;
    EXPECT_EQ(counts[2]->plays, c.wallPlays) << c.other.Name() << " " << c.damaged << c.picture;
  }
}

}  // namespace
