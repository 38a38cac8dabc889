#include "Engine/Pixels/StampShape.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Engine/Pixels/PixelPicture.hpp"

namespace Engine {
namespace {

// The most a mask differs, on any picture pixel, from the shape resampled exactly
// at the angle asked for; both are placed by their centres.
int WorstAgainstExact(const StampShape& shape, float degrees, glm::vec2 size) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  const glm::vec2 along(std::cos(a), std::sin(a));
  const StampMask exact = shape.Resample(along * size.x, glm::vec2(-along.y, along.x) * size.y, {0.5f, 0.5f});
  const int step = static_cast<int>(std::lround(degrees / 360 * StampShape::AngleSteps)) % StampShape::AngleSteps;
  const StampMask& cached = shape.Mask(step, glm::ivec2(size * float(StampShape::SizeSteps)), {1, 1});
  int worst = 0;
  const int reach = std::max({exact.centre.x, exact.centre.y, cached.centre.x, cached.centre.y}) + 1;
  for (int y = -reach; y <= reach; ++y)
    for (int x = -reach; x <= reach; ++x)
      worst = std::max(worst, std::abs(exact.At(x + exact.centre.x, y + exact.centre.y) -
                                       cached.At(x + cached.centre.x, y + cached.centre.y)));
  return worst;
}

// The balls' and bullets' stamp: a disc with a soft rim, 64 texels across.
StampShape GameStamp() {
  PixelPicture picture;
  EXPECT_TRUE(picture.LoadPng(QUENLOCK_ASSETS_DIR "/sprites/stamp_round.png"));
  return StampShape::FromPicture(picture);
}

// A round shape looks the same at every angle, so its masks need only a few;
// a stretched disc and a square turn visibly and keep every angle. Either way a
// mask stays within the tolerance (or, for all angles, one rounding) of the
// shape turned exactly.
TEST(StampShape, AnglesAreKeptOnlyWhereTurningTheShapeShows) {
  struct Case {
    const char* name;
    StampShape shape;
    glm::vec2 size;
    bool few;
  };
  const Case cases[] = {
      {"the ball's stamp on a picture", GameStamp(), {113.75f, 113.75f}, true},
      {"the bullet's stamp on a picture", GameStamp(), {143.375f, 143.375f}, true},
      {"a small stamp", GameStamp(), {24, 24}, true},
      {"a stretched stamp", GameStamp(), {56, 24}, false},
      {"square", StampShape::Square(16), {40, 40}, false},
  };
  for (const Case& c : cases) {
    const int steps = c.shape.AngleStepsOf(glm::ivec2(c.size * float(StampShape::SizeSteps)));
    EXPECT_EQ(steps % 4, 0) << c.name;
    if (c.few) EXPECT_LE(steps, 8) << c.name;
    else EXPECT_EQ(steps, StampShape::AngleSteps) << c.name;
    for (const float degrees : {0.0f, 33.0f, 90.0f, 137.4f, 301.0f}) {
      const int worst = WorstAgainstExact(c.shape, degrees, c.size);
      if (c.few) EXPECT_LE(worst, StampShape::RotationTolerance) << c.name << " at " << degrees;
      else EXPECT_LE(worst, 128) << c.name << " at " << degrees;  // a third of a pixel of a hard edge
    }
  }
}

// Every mask of the ball's stamp at the size it has on a level's picture: a
// handful of small masks, made at once, not thousands.
TEST(StampShape, PreparingARoundStampMakesOnlyAFewMasks) {
  const StampShape disc = GameStamp();
  disc.Prepare({113.75f, 113.75f});
  disc.Prepare({143.375f, 143.375f});
  EXPECT_GT(disc.CachedBytes(), 0u);
  EXPECT_LT(disc.CachedBytes(), std::size_t{2} << 20);
}

}  // namespace
}  // namespace Engine
