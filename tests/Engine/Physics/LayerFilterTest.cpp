// The project's collision matrix decides which layers touch.
#include <gtest/gtest.h>

#include "PhysicsScene.hpp"

namespace {

using Engine::GameObject;
using Engine::ProjectSettings;
using Engine::Testing::PhysicsRecorder;
using Engine::Testing::PhysicsScene;

// Layer numbers for the cases below. Pairs these tests don't switch off, such as ball with brick
// or 0 with 0, rely on the settings already letting them collide.
constexpr int kBall = 8;
constexpr int kBrick = 9;
constexpr int kGhost = 10;

struct LayerCase {
  const char* name;
  int layerA, layerB;
  bool touch;
};

class LayerFilterTest : public ::testing::TestWithParam<LayerCase> {};

// Two balls 2 units apart close at 3 units per second each. Their radii of 0.25 leave a gap of
// 1.5, so they would meet after 0.25 seconds, well inside the 60 steps of 1/60 second.
TEST_P(LayerFilterTest, BallsMeetOnlyWhereTheMatrixSaysSo) {
  const LayerCase& c = GetParam();
  PhysicsScene scene;
  ProjectSettings& settings = ProjectSettings::Current();
  // Change the matrix only once the scene exists: its constructor copies the settings and its
  // destructor puts that copy back, so the next case starts from the old matrix.
  settings.SetLayersCollide(kBall, kBall, false);
  settings.SetLayersCollide(kGhost, kBall, false);
  settings.SetLayersCollide(kGhost, kBrick, false);

  GameObject* a = scene.Ball({-1.0f, 0.0f}, {3.0f, 0.0f}, c.layerA);
  GameObject* b = scene.Ball({1.0f, 0.0f}, {-3.0f, 0.0f}, c.layerB);
  scene.Steps(60);

  const int contacts = a->GetComponent<PhysicsRecorder>()->Count("contact") +
                       b->GetComponent<PhysicsRecorder>()->Count("contact");
  if (c.touch) {
    // One contact, heard once by each ball's recorder.
    EXPECT_EQ(contacts, 2);
    EXPECT_LT(a->Transform().Position().x, -1.0f);  // bounced back
  } else {
    EXPECT_EQ(contacts, 0);
    // One second at 3 units per second from -1, with no velocity lost on the way.
    EXPECT_NEAR(a->Transform().Position().x, 2.0f, 1e-3f);  // straight through
    EXPECT_NEAR(b->Transform().Position().x, -2.0f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Matrix, LayerFilterTest,
                         ::testing::Values(LayerCase{"BallBall", kBall, kBall, false},
                                           LayerCase{"BallBrick", kBall, kBrick, true},
                                           LayerCase{"GhostBall", kGhost, kBall, false},
                                           LayerCase{"GhostGhost", kGhost, kGhost, true},
                                           LayerCase{"DefaultDefault", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ball starts at the centre of a 2 by 2 trigger, so an allowed pair would overlap from the
// first step. Empty call lists rule out enter, stay and solid contacts alike.
TEST(LayerFilterTest, TriggersFollowTheMatrixToo) {
  PhysicsScene scene;
  ProjectSettings::Current().SetLayersCollide(kBall, kGhost, false);
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {0.0f, 0.0f}, kBall);
  GameObject* wall = scene.Wall({0.0f, 0.0f}, {2.0f, 2.0f}, kGhost);
  wall->GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
  scene.Steps(5);
  EXPECT_TRUE(ball->GetComponent<PhysicsRecorder>()->calls.empty());
  EXPECT_TRUE(wall->GetComponent<PhysicsRecorder>()->calls.empty());
}

}  // namespace
