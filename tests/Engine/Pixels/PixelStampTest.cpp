/*
 * Checks PixelStamp::Apply, which cuts or paints a placed shape into a PixelPicture and reports
 * what changed in a StampResult. Small upright squares give counts that can be worked out by hand,
 * while turned, scaled and sheared stamps are held against ReferenceStamp, a slow stamp run on an
 * identical picture from Striped. Placed builds the placement that both of them take. The random
 * test copies the picture before a stamp and uses Differences to compare the reported changes with
 * the bytes that really changed.
 */
#include "Engine/Pixels/PixelStamp.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "Engine/Pixels/PixelPicture.hpp"
#include "Engine/Pixels/StampShape.hpp"

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The axes are whole side vectors, not half sides or unit directions: size 8 x 8 at 0 degrees
// gives U = (8, 0) and V = (0, 8). V is always at right angles to U here; tests that want a shear
// add part of U to V afterwards.
StampPlacement Placed(glm::vec2 centre, glm::vec2 size, float degrees) {
  const float a = degrees * Pi / 180;
  const glm::vec2 along(std::cos(a), std::sin(a));
  return {centre, along * size.x, glm::vec2(-along.y, along.x) * size.y};
}

// The straightforward stamp: every pixel centre mapped into the shape and sampled.
void ReferenceStamp(PixelPicture& picture, const StampPlacement& at, const StampShape& shape, Color colour,
                    PaintMode mode) {
  // The signed area spanned by the two axes, 64 for an 8 x 8 stamp. It divides below, so neither
  // side of the placement may be zero.
  const float det = at.axisU.x * at.axisV.y - at.axisU.y * at.axisV.x;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const glm::vec2 d = glm::vec2(x + 0.5f, y + 0.5f) - at.centre;
      // Solves d = u * U + v * V for u and v, then adds a half so that the shape runs from 0 to 1
      // instead of around its centre. With centre 16 and size 8, pixel 12 has d.x = -3.5 and u =
      // -3.5 * 8 / 64 + 0.5 = 0.0625.
      const glm::vec2 uv((d.x * at.axisV.y - d.y * at.axisV.x) / det + 0.5f,
                         (at.axisU.x * d.y - at.axisU.y * d.x) / det + 0.5f);
      const int m = static_cast<int>(std::lround(std::clamp(shape.Sample(uv), 0.0f, 255.0f)));
      // Adding 127 rounds the integer division to the nearest level: a full mask with colour alpha
      // 64 gives (16320 + 127) / 255 = 64.
      const int strength = (m * colour.A8() + 127) / 255;
      // Leaving here also keeps the paint branch from dividing by zero, since a clear pixel under
      // zero strength has a + below = 0.
      if (strength == 0) continue;
      std::uint8_t& alpha = picture.Alpha()[picture.IndexOf(x, y)];
      if (mode == PaintMode::Cut) {
        // A cut subtracts levels and stops at 0; it does not scale the alpha, and the colour
        // planes stay as they were.
        alpha = static_cast<std::uint8_t>(std::max(0, alpha - strength));
        continue;
      }
      const float a = strength / 255.0f, below = alpha / 255.0f * (1 - a);
      const float rgb[3] = {colour.r, colour.g, colour.b};
      for (int c = 0; c < 3; ++c) {
        std::uint8_t& p = picture.Plane(c)[picture.IndexOf(x, y)];
        // Colours are stored without alpha multiplied in, so the weighted sum is divided by the
        // total weight. Over a clear pixel below is 0 and the result is simply the paint's colour.
        p = static_cast<std::uint8_t>(std::lround((rgb[c] * 255 * a + p * below) / (a + below)));
      }
      alpha = static_cast<std::uint8_t>(std::lround(std::min((a + below) * 255, 255.0f)));
    }
}

// Indices of every pixel whose bytes differ, in row order.
std::vector<int> Differences(const PixelPicture& a, const PixelPicture& b) {
  std::vector<int> out;
  for (int i = 0; i < a.PixelCount(); ++i)
    for (int channel = 0; channel < 4; ++channel)
      if (a.Plane(channel)[i] != b.Plane(channel)[i]) {
        out.push_back(i);
        // One differing channel is enough; going on would list the same pixel again.
        break;
      }
  return out;
}

// Equal sizes give equal pictures, so two calls can serve as the tested and the reference copy.
// Colours change with position, and every sixteenth column has alpha 60 among full ones, so stamps
// meet both kinds. The casts keep the low byte: x = 37 gives 259, stored as 3.
PixelPicture Striped(int width, int height) {
  PixelPicture picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.SetPixel(x, y, Color::FromBytes(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5), 90,
                                              static_cast<std::uint8_t>(x % 16 == 0 ? 60 : 255)));
  return picture;
}

TEST(PixelStamp, CutOfASquareClearsExactlyItsPixels) {
  PixelPicture picture(32, 32, Color::White());
  const StampShape shape = StampShape::Square(8);
  StampResult result;
  // 8 x 8 pixels centred on a pixel corner: alpha 0 inside, the half-texel fade outside.
  ASSERT_TRUE(PixelStamp::Apply(picture, Placed({16, 16}, {8, 8}, 0), shape, Color::White(), PaintMode::Cut, result));
  for (int y = 12; y < 20; ++y)
    for (int x = 12; x < 20; ++x) EXPECT_EQ(picture.AlphaAt(x, y), 0) << x << "," << y;
  EXPECT_EQ(picture.AlphaAt(11, 16), 255);
  EXPECT_EQ(picture.AlphaAt(20, 16), 255);
  EXPECT_EQ(picture.OpaqueCount(), 32 * 32 - 64);
  EXPECT_EQ(result.OpaqueDelta(), -64);
  EXPECT_EQ(result.Changed().size(), 64u);
  // The upper bounds are exclusive: the last cut column is 19, while x1 is 20.
  EXPECT_EQ(result.Dirty().x0, 12);
  EXPECT_EQ(result.Dirty().y0, 12);
  EXPECT_EQ(result.Dirty().x1, 20);
  EXPECT_EQ(result.Dirty().y1, 20);
}

TEST(PixelStamp, ColourAlphaWeakensTheCut) {
  PixelPicture picture(16, 16, Color::White());
  StampResult result;
  PixelStamp::Apply(picture, Placed({8, 8}, {4, 4}, 0), StampShape::Square(4), Color(1, 1, 1, 0.25f), PaintMode::Cut,
                    result);
  // An alpha of 0.25 is 63.75 levels, rounded to 64, which leaves 191.
  EXPECT_EQ(picture.AlphaAt(8, 8), 255 - 64);
  EXPECT_EQ(picture.OpaqueCount(), 256);  // 191 is still opaque
  // A change means that bytes differ, even when the opaque count stays the same.
  EXPECT_TRUE(result.AnyChanged());
}

TEST(PixelStamp, PaintLaysTheColourOverClearPixelsAndRaisesAlpha) {
  PixelPicture picture(16, 16, Color::Clear());
  StampResult result;
  PixelStamp::Apply(picture, Placed({8, 8}, {4, 4}, 0), StampShape::Square(4), Color::Red(), PaintMode::Paint, result);
  EXPECT_EQ(picture.ColorAt(8, 8), Color::Red());
  EXPECT_EQ(picture.OpaqueCount(), 16);
  PixelStamp::Apply(picture, Placed({8, 8}, {4, 4}, 0), StampShape::Square(4), Color(0, 0, 1, 0.5f), PaintMode::Paint,
                    result);
  const Color mixed = picture.ColorAt(8, 8);  // half blue over red
  // Half strength over an opaque pixel weighs old and new about equally, and the weights add up to
  // one, so alpha stays full.
  EXPECT_NEAR(mixed.R8(), 127, 1);
  EXPECT_NEAR(mixed.B8(), 128, 1);
  EXPECT_EQ(mixed.A8(), 255);
}

// One placement and colour strength to compare; alpha belongs to the stamp's colour, not to the
// picture.
struct FaithCase {
  glm::vec2 centre, size;
  float degrees;
  float alpha;
  PaintMode mode;
};

class PixelStampFaith : public testing::TestWithParam<FaithCase> {};

// The cached, quantised masks against the straightforward stamp, on what
// shows: alpha, and each colour times alpha. They agree within one percent of
// the stamp's area, only pixels on the border differ by more than a few
// levels, and none by more than a third-of-a-pixel shift of a one-pixel edge.
TEST_P(PixelStampFaith, MatchesTheReferenceStamp) {
  const FaithCase& c = GetParam();
  const StampShape shape = StampShape::Disc(48);
  const StampShape square = StampShape::Square(16);
  // The two shapes stretch their texels differently: at 40 x 40 the disc's 48 texels shrink, while
  // each of the square's 16 covers 2.5 pixels.
  for (const StampShape* s : {&shape, &square}) {
    PixelPicture fast = Striped(128, 96), reference = Striped(128, 96);
    const StampPlacement at = Placed(c.centre, c.size, c.degrees);
    StampResult result;
    PixelStamp::Apply(fast, at, *s, Color(0.2f, 0.9f, 0.4f, c.alpha), c.mode, result);
    ReferenceStamp(reference, at, *s, Color(0.2f, 0.9f, 0.4f, c.alpha), c.mode);
    // Alpha, then the three colours weighted by alpha, in levels.
    const auto shown = [](const PixelPicture& picture, int channel, int i) {
      const int alpha = picture.Alpha()[i];
      // Weighting drops differences that cannot be seen: a red of 200 counts as 0 under alpha 0
      // and as 47 under alpha 60.
      return channel == PixelPicture::AlphaPlane ? alpha : (picture.Plane(channel)[i] * alpha + 127) / 255;
    };
    for (int channel = 0; channel < 4; ++channel) {
      long long sumFast = 0, sumReference = 0;
      int worst = 0, off = 0;
      for (int i = 0; i < fast.PixelCount(); ++i) {
        const int a = shown(fast, channel, i), b = shown(reference, channel, i);
        sumFast += a;
        sumReference += b;
        worst = std::max(worst, std::abs(a - b));
        off += std::abs(a - b) > 4;
      }
      const double area = std::abs(c.size.x * c.size.y) * 255;
      // The extra 255 allows one whole pixel of slack. For 40 x 40 the limit is 4080 + 255 levels,
      // or 17 full pixels. Errors of opposite sign cancel in the sums, which is why worst and off
      // are tested as well.
      EXPECT_LE(std::abs(sumFast - sumReference), 0.01 * area + 255) << "channel " << channel;
      EXPECT_LE(worst, 96) << "channel " << channel;
      // The border band: the shape's one-texel fade, scaled, plus two pixels.
      const float band = 2 + std::max(c.size.x / s->Width(), c.size.y / s->Height());
      // Outline length times band width: a 40 x 40 square of 16 texels has a band of 2 + 2.5 and
      // may differ in 160 * 4.5 = 720 pixels.
      EXPECT_LE(off, static_cast<int>(2 * (c.size.x + c.size.y) * band)) << "channel " << channel;
    }
    EXPECT_EQ(fast.OpaqueCount(), fast.RecountOpaque());
  }
}

// The turns include a negative angle and one past 180 degrees. The 90 x 90 square at 12.5 degrees
// reaches about 53.7 pixels above and below its centre, so it also runs past the edges of a
// picture 96 high.
INSTANTIATE_TEST_SUITE_P(
    Placements, PixelStampFaith,
    testing::Values(FaithCase{{64, 48}, {40, 40}, 0, 1, PaintMode::Cut}, FaithCase{{60.3f, 41.8f}, {40, 40}, 33, 1, PaintMode::Cut},
                    FaithCase{{61.7f, 50.2f}, {56, 24}, -117.4f, 1, PaintMode::Cut},
                    FaithCase{{64.1f, 47.6f}, {13.3f, 29.9f}, 71.2f, 0.6f, PaintMode::Cut},
                    FaithCase{{63.6f, 48.4f}, {40, 30}, 201.5f, 1, PaintMode::Paint},
                    FaithCase{{64.9f, 47.2f}, {90, 90}, 12.5f, 0.5f, PaintMode::Paint}));

// Many random stamps, cut and paint, some reaching past the edges: after each
// one the listed pixels are exactly those that changed, the dirty rectangle
// holds them, and the kept opaque count equals a full recount.
TEST(PixelStamp, CountAndChangedListStayExactOverManyStamps) {
  PixelPicture picture = Striped(160, 120);
  const StampShape disc = StampShape::Disc(24), square = StampShape::Square(9);
  // The fixed seed repeats the same stamps on each run of a build, so a reported stamp number can
  // be found again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0, 1);
  // One result serves all the stamps, so Apply has to start it afresh; entries left from an
  // earlier stamp would break the comparison below.
  StampResult result;
  for (int n = 0; n < 400; ++n) {
    const PixelPicture before = picture;
    // Centres lie up to 20 pixels outside the 160 x 120 picture, with sides from 4 to 44, so some
    // stamps are clipped or miss it.
    const glm::vec2 centre(unit(random) * 200 - 20, unit(random) * 160 - 20);
    const glm::vec2 size(4 + unit(random) * 40, 4 + unit(random) * 40);
    StampPlacement at = Placed(centre, size, unit(random) * 360);
    if (n % 5 == 0) at.axisV += at.axisU * 0.3f;  // sheared: the exact path
    const PaintMode mode = n % 3 == 0 ? PaintMode::Paint : PaintMode::Cut;
    // Shape and alpha both follow the parity of n: discs come with full alpha, squares with a
    // random one.
    const Color colour(unit(random), unit(random), unit(random), n % 2 ? 1.0f : unit(random));
    const bool changed = PixelStamp::Apply(picture, at, n % 2 ? disc : square, colour, mode, result);
    const std::vector<int> expected = Differences(before, picture);
    // Comparing whole vectors also demands row order and no repeated index.
    ASSERT_EQ(std::vector<int>(result.Changed().begin(), result.Changed().end()), expected) << "stamp " << n;
    ASSERT_EQ(changed, !expected.empty());
    for (int index : expected) {
      const int x = index % picture.Width(), y = index / picture.Width();
      ASSERT_TRUE(x >= result.Dirty().x0 && x < result.Dirty().x1 && y >= result.Dirty().y0 && y < result.Dirty().y1);
    }
    ASSERT_EQ(picture.OpaqueCount(), picture.RecountOpaque()) << "stamp " << n;
  }
  // Two stamps in three are cuts, so the picture must end with fewer opaque pixels than it began
  // with.
  EXPECT_LT(picture.OpaqueCount(), Striped(160, 120).OpaqueCount());
}

TEST(PixelStamp, StampsPastTheEdgeChangeOnlyThePartInside) {
  const StampShape shape = StampShape::Square(10);
  struct Case {
    glm::vec2 centre;
    int expected;
  };
  // 10 x 10 stamps on a 20 x 20 picture: half, a quarter, or nothing inside.
  for (const Case& c : {Case{{0, 10}, 50}, Case{{20, 10}, 50}, Case{{10, 0}, 50}, Case{{10, 20}, 50},
                        Case{{0, 0}, 25}, Case{{20, 20}, 25}, Case{{-6, 10}, 0}, Case{{10, 27}, 0}}) {
    PixelPicture picture(20, 20, Color::White());
    StampResult result;
    const bool changed = PixelStamp::Apply(picture, Placed(c.centre, {10, 10}, 0), shape, Color::White(),
                                           PaintMode::Cut, result);
    EXPECT_EQ(changed, c.expected > 0);
    EXPECT_EQ(picture.OpaqueCount(), 400 - c.expected) << c.centre.x << "," << c.centre.y;
    EXPECT_EQ(static_cast<int>(result.Changed().size()), c.expected);
  }
}

TEST(PixelStamp, StampThatChangesNothingReportsNothing) {
  PixelPicture picture(20, 20, Color::Clear());
  StampResult result;
  // The disc does cover pixels, but their alpha is already 0 and a cut cannot lower it, so no byte
  // changes.
  EXPECT_FALSE(PixelStamp::Apply(picture, Placed({10, 10}, {8, 8}, 30), StampShape::Disc(8), Color::White(),
                                 PaintMode::Cut, result));
  EXPECT_TRUE(result.Changed().empty());
  EXPECT_TRUE(result.Dirty().Empty());
}

TEST(PixelStamp, ExactPathMatchesTheReferenceWithinRounding) {
  const StampShape shape = StampShape::Disc(30);
  StampPlacement at = Placed({40.3f, 31.7f}, {36, 22}, 27);
  at.axisV += at.axisU * 0.4f;
  PixelPicture fast = Striped(80, 64), reference = Striped(80, 64);
  StampResult result;
  PixelStamp::Apply(fast, at, shape, Color(1, 1, 1, 0.8f), PaintMode::Cut, result);
  ReferenceStamp(reference, at, shape, Color(1, 1, 1, 0.8f), PaintMode::Cut);
  // The sheared stamp may be off by one level at most, against 96 for the cached masks. Alpha
  // alone is compared because a cut leaves the colours alone.
  for (int i = 0; i < fast.PixelCount(); ++i) ASSERT_NEAR(fast.Alpha()[i], reference.Alpha()[i], 1) << i;
}

}  // namespace
}  // namespace Engine
