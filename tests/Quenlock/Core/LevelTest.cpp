// What a level does to the scene when it is made: its bricks take the size of
// its layout, so that the rows span the field between the walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "../Support/PlayFixture.hpp"
#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Physics/Physics2D.hpp"
#include "Quenlock/BricksSystem/BrickBase.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/World/Bomb.hpp"

namespace {

using Quenlock::Core::Level;

class LevelTest : public PlayTest::PlayFixture {
 protected:
  // Whether a tiny probe at `at` touches the brick's own collider.
  static bool Touches(const Engine::GameObject& brick, glm::vec2 at) {
    std::array<Engine::Collider2D*, 8> found{};
    const int count = Engine::Physics2D::OverlapCircle(at, 0.005f, ~0u, found);
    for (int i = 0; i < count; ++i)
      if (&found[i]->GameObject() == &brick) return true;
    return false;
  }
};

TEST_F(LevelTest, EveryBrickOfALevelIsAsLargeAsItsLayoutSaysAndTheRowsSpanTheField) {
  Engine::GameObject& made = Make("Levels/Level30");
  const Level& level = *made.GetComponent<Level>();
  ASSERT_GT(level.brickSize.x, 0.85f);  // wider than the templates' own 0.8
  host.Frames(1);
  float left = 0.0f, right = 0.0f;
  int bricks = 0;
  for (const auto& child : made.Children()) {
    if (!child->GetComponent<Quenlock::BricksSystem::BrickBase>()) {
      if (child->GetComponent<Quenlock::World::Bomb>()) {
        EXPECT_EQ(child->Transform().LocalScale(), glm::vec3(1.0f));
      }
      continue;
    }
    ++bricks;
    const glm::vec2 centre(child->Transform().Position());
    const glm::vec2 half = level.brickSize * 0.5f;
    for (const glm::vec2 side : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
      EXPECT_TRUE(Touches(*child, centre + side * (half - 0.02f))) << child->Name();
      EXPECT_FALSE(Touches(*child, centre + side * (half + 0.02f))) << child->Name();
    }
    left = std::min(left, centre.x - half.x);
    right = std::max(right, centre.x + half.x);
  }
  EXPECT_GT(bricks, 40);
  EXPECT_LT(left, -4.4f);  // the walls are at -4.5 and 4.5
  EXPECT_GT(right, 4.4f);
}

// A size of 0 on an axis keeps the template's own there; a bomb is no brick.
TEST_F(LevelTest, TheScaleOfABrickFollowsTheSizeOnEachAxisGiven) {
  Level& level = *host.Create("Level")->AddComponent<Level>();
  Engine::GameObject& brick = Make("Bricks/Brick");  // a 0.8 x 0.4 box
  Engine::GameObject& bomb = Make("Bricks/Bomb");
  struct Case {
    glm::vec2 size;
    glm::vec3 scale;
  };
  for (const Case c : {Case{{0, 0}, {1, 1, 1}}, Case{{0.92f, 0}, {1.15f, 1, 1}}, Case{{0.4f, 0.2f}, {0.5f, 0.5f, 1}},
                       Case{{0, 0.6f}, {1, 1.5f, 1}}}) {
    level.brickSize = c.size;
    const glm::vec3 scale = level.BrickScale(brick);
    EXPECT_NEAR(scale.x, c.scale.x, 1e-5f) << c.size.x << " x " << c.size.y;
    EXPECT_NEAR(scale.y, c.scale.y, 1e-5f) << c.size.x << " x " << c.size.y;
    EXPECT_EQ(level.BrickScale(bomb), glm::vec3(1.0f));
  }
}

}  // namespace
