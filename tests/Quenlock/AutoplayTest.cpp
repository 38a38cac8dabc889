// Where the bot expects a ball to come down: straight, bounced off the walls,
// and under gravity.
#include <gtest/gtest.h>

#include "Quenlock/Autoplay.hpp"

namespace {

using Quenlock::Autoplay;

TEST(AutoplayLanding, BallsComeDownFoldedBetweenTheWalls) {
  struct Case {
    glm::vec2 position, velocity;
    float gravity, x, seconds;
  };
  for (const Case c : {
           Case{{0, 4}, {0, -2}, 0, 0, 2},       // straight down
           Case{{0, 4}, {3, -4}, 0, 3, 1},       // short of the wall at 4
           Case{{0, 4}, {6, -4}, 0, 2, 1},       // off the right wall: 6 folds back to 2
           Case{{0, 4}, {-14, -4}, 0, 2, 1},     // off both walls: -14 folds to -6 then to 2
           Case{{0, 0}, {0, 4}, -8, 0, 1},       // up, then down under gravity to y = 0
       }) {
    float seconds = 0.0f;
    const std::optional<float> x = Autoplay::LandingX(c.position, c.velocity, c.gravity, 0.0f, 4.0f, seconds);
    ASSERT_TRUE(x.has_value());
    EXPECT_NEAR(*x, c.x, 1e-4f);
    EXPECT_NEAR(seconds, c.seconds, 1e-4f);
  }
  float seconds = 0.0f;
  EXPECT_FALSE(Autoplay::LandingX({0, 4}, {0, 2}, 0.0f, 0.0f, 4.0f, seconds)) << "rising without gravity";
}

}  // namespace
