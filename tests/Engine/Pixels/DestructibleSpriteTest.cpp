#include "Engine/Pixels/DestructibleSprite.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <random>
#include <vector>

#include <glm/trigonometric.hpp>

#include "Engine/Data/Instantiate.hpp"
#include "SpriteFixture.hpp"

namespace Engine {
namespace {

using Testing::MakeSprite;
using Testing::SpriteSetup;
using Testing::TestHost;

// Opaque in its top half, clear in its bottom half: shows which way a stamp faces.
StampShape TopHalf() {
  std::vector<std::uint8_t> alpha(16 * 16, 0);
  // Rows are stored from the top down: the first 8 of 16 rows, texels 0 to 127, are the opaque
  // ones.
  std::fill(alpha.begin(), alpha.begin() + 16 * 8, 255);
  return StampShape(16, 16, std::move(alpha));
}

// The world point (on z = 0, as the camera sees it) of a pixel's centre.
glm::vec2 WorldOfPixel(const DestructibleSprite& sprite, int x, int y) {
  // Pixel (x, y) spans x to x + 1 and y to y + 1, so half a pixel more is its centre.
  const glm::vec2 local = sprite.Frame().ToLocal({x + 0.5f, y + 0.5f});
  // Dropping z after the transform projects straight along the view, so a sprite turned in 3D gets
  // the narrowed outline the camera sees.
  return glm::vec2(sprite.Transform().TransformPoint({local, 0.0f}));
}

struct PlacementCase {
  const char* name;
  glm::vec3 spriteDegrees, spriteScale;
  float parentDegrees, parentScale;
  glm::vec2 stampSize;
  float stampDegrees;
  // GoogleTest finds this through the argument's type and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }
};

class StampPlacementCase : public testing::TestWithParam<PlacementCase> {};

// Wherever the sprite is placed, turned (in 3D too), scaled or mirrored, and
// however the stamp is turned and sized, the pixels whose centres lie well
// inside the opaque half of the stamp's world footprint are cut, and those
// well outside it keep their alpha.
TEST_P(StampPlacementCase, CutsThePixelsUnderTheFootprint) {
  // The test maps each pixel out to the world and then into the stamp's own axes, the reverse of
  // asking which pixels a stamp reaches, so it doesn't lean on the stamping code's own arithmetic.
  const PlacementCase& c = GetParam();
  TestHost host;
  GameObject* parent = host.Create("Parent");
  parent->Transform().SetLocalPosition({0.3f, -0.2f, 0.0f});
  parent->Transform().SetLocalEulerAngles({0.0f, 0.0f, c.parentDegrees});
  parent->Transform().SetLocalScale(glm::vec3(c.parentScale));
  SpriteSetup setup;
  setup.pixels = {120, 100};
  setup.position = {0.4f, 0.1f, 0.0f};
  setup.degrees = c.spriteDegrees;
  setup.scale = c.spriteScale;
  DestructibleSprite& sprite = MakeSprite(host, setup, parent);
  const StampShape shape = TopHalf();
  // Taking the centre from a pixel keeps the stamp on the picture under every transform; a fixed
  // world point could miss it in some cases.
  const glm::vec2 centre = WorldOfPixel(sprite, 64, 47);
  DestructibleSprite::StampAll(PaintMode::Cut, centre, c.stampSize, c.stampDegrees, shape, Color::White(), ~0u);

  // One texel of the shape and a pixel and a half, in world units, keep clear of the edges.
  const glm::vec2 pixelStep = WorldOfPixel(sprite, 1, 0) - WorldOfPixel(sprite, 0, 0);
  const glm::vec2 rowStep = WorldOfPixel(sprite, 0, 1) - WorldOfPixel(sprite, 0, 0);
  // Scaling and 3D turns make a pixel's world sides unequal, so the longer one sets the margin for
  // both axes.
  const float pixel = std::max(glm::length(pixelStep), glm::length(rowStep));
  // In the plain case a pixel is 0.01 units, so the margin is 0.6 / 16 + 0.015 = 0.0525 across and
  // 0.4 / 16 + 0.015 = 0.04 up.
  const glm::vec2 margin = c.stampSize / 16.0f + 1.5f * pixel;
  const float a = glm::radians(c.stampDegrees);
  int cut = 0, kept = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 120; ++x) {
      const glm::vec2 d = WorldOfPixel(sprite, x, y) - centre;
      // Turns the offset back by the stamp's angle. At 90 degrees an offset of (0, 1) becomes (1,
      // 0): straight up in the world is along the stamp's x axis.
      const glm::vec2 q(d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a));
      const glm::vec2 half = c.stampSize * 0.5f;
      const int alpha = sprite.Picture().AlphaAt(x, y);
      // Only the upper half of the shape is opaque, so the cut region starts at q.y = 0, not at
      // -half.y. In the plain case it is |q.x| < 0.2475 and q.y between 0.04 and 0.16. Pixels in
      // the band between the two tests are left unchecked, since sampling may settle them either
      // way.
      if (std::abs(q.x) < half.x - margin.x && q.y > margin.y && q.y < half.y - margin.y) {
        ASSERT_EQ(alpha, 0) << "inside at " << x << "," << y;
        ++cut;
      } else if (std::abs(q.x) > half.x + margin.x || q.y > half.y + margin.y || q.y < -margin.y) {
        ASSERT_EQ(alpha, 255) << "outside at " << x << "," << y;
        ++kept;
      }
    }
  EXPECT_GT(cut, 100);  // the case really cut something
  EXPECT_GT(kept, 1000);
  // The count the picture reports must agree with one made afresh from its pixels.
  EXPECT_EQ(sprite.Picture().OpaqueCount(), sprite.Picture().RecountOpaque());
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, StampPlacementCase,
    testing::Values(PlacementCase{"plain", {0, 0, 0}, {1, 1, 1}, 0, 1, {0.6f, 0.4f}, 0},
                    PlacementCase{"stampTurned", {0, 0, 0}, {1, 1, 1}, 0, 1, {0.6f, 0.4f}, 90},
                    PlacementCase{"bothTurned", {0, 0, 30}, {1, 1, 1}, 0, 1, {0.5f, 0.4f}, -45},
                    PlacementCase{"spriteScaled", {0, 0, 0}, {2, 0.5f, 1}, 0, 1, {0.8f, 0.3f}, 20},
                    PlacementCase{"spriteMirrored", {0, 0, 0}, {-1, 1, 1}, 0, 1, {0.6f, 0.4f}, 60},
                    PlacementCase{"spriteTurnedIn3D", {0, 50, 10}, {1, 1, 1}, 0, 1, {0.4f, 0.5f}, 150},
                    PlacementCase{"underTurnedScaledParent", {0, 0, -20}, {1, 1, 1}, 35, 1.5f, {0.9f, 0.6f}, 10}),
    [](const auto& info) { return info.param.name; });

TEST(DestructibleSprite, PaintRaisesAlphaWithTheColourAndCutLowersIt) {
  TestHost host;
  SpriteSetup setup;
  setup.fill = Color::Clear();
  DestructibleSprite& sprite = MakeSprite(host, setup);
  const StampShape square = StampShape::Square(20);  // a texel a pixel: no soft border
  // At 100 pixels a unit, 0.2 units are 20 pixels, so the square covers 20 x 20 = 400 pixels.
  EXPECT_TRUE(sprite.Stamp(PaintMode::Paint, {0.0f, 0.0f}, {0.2f, 0.2f}, 0, square, Color::Green()));
  EXPECT_EQ(sprite.Picture().ColorAt(50, 50), Color::Green());
  EXPECT_EQ(sprite.Picture().OpaqueCount(), 400);
  // The colour's alpha is the strength of the cut: 255 at half strength falls to 127, one below
  // the 128 that counts as opaque, so all 400 pixels leave the count although none is fully clear.
  EXPECT_TRUE(sprite.Stamp(PaintMode::Cut, {0.0f, 0.0f}, {0.2f, 0.2f}, 0, square, Color(1, 1, 1, 0.5f)));
  EXPECT_EQ(sprite.Picture().AlphaAt(50, 50), 127);
  EXPECT_EQ(sprite.Picture().OpaqueCount(), 0);
}

TEST(DestructibleSprite, StampAllReachesOnlyEnabledSpritesOnTheMaskLayers) {
  TestHost host;
  DestructibleSprite& onThree = MakeSprite(host, {.name = "A", .layer = 3});
  DestructibleSprite& onFive = MakeSprite(host, {.name = "B", .layer = 5});
  // Shares layer 3 with the first sprite, so being disabled is the only thing that keeps the
  // stamps off it.
  DestructibleSprite& off = MakeSprite(host, {.name = "C", .layer = 3});
  off.SetEnabled(false);
  const StampShape disc = StampShape::Disc(16);
  DestructibleSprite::StampAll(PaintMode::Cut, {0.0f, 0.0f}, {0.3f, 0.3f}, 0, disc, Color::White(), 1u << 3);
  EXPECT_LT(onThree.AlphaRatio(), 1.0f);
  EXPECT_EQ(onFive.AlphaRatio(), 1.0f);
  EXPECT_EQ(off.AlphaRatio(), 1.0f);
  DestructibleSprite::StampAll(PaintMode::Cut, {0.2f, 0.2f}, {0.3f, 0.3f}, 0, disc, Color::White(),
                               (1u << 3) | (1u << 5));
  EXPECT_LT(onFive.AlphaRatio(), 1.0f);
  EXPECT_EQ(off.AlphaRatio(), 1.0f);
}

// After every one of many random stamps (cut and paint, turned, some past the
// edges) on a turned and scaled sprite, the ratio is the full recount over the
// count at the start.
TEST(DestructibleSprite, AlphaRatioIsExactAfterEveryStamp) {
  TestHost host;
  DestructibleSprite& sprite =
      MakeSprite(host, {.pixels = {150, 90}, .degrees = {0, 0, 25}, .scale = {1.3f, 0.8f, 1}});
  EXPECT_EQ(sprite.AlphaRatio(), 1.0f);
  const int start = sprite.StartOpaqueCount();
  ASSERT_EQ(start, 150 * 90);
  const StampShape disc = StampShape::Disc(20);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int n = 0; n < 300; ++n) {
    // The picture is 1.95 x 0.72 units before its turn, so centres this far out include stamps
    // that hang over an edge or miss altogether.
    const glm::vec2 at(unit(random) * 2.4f - 1.2f, unit(random) * 1.6f - 0.8f);
    // Every fourth stamp paints, so the count has to be right when it rises as well as when it
    // falls.
    const PaintMode mode = n % 4 == 0 ? PaintMode::Paint : PaintMode::Cut;
    DestructibleSprite::StampAll(mode, at, glm::vec2(0.05f + unit(random) * 0.4f), unit(random) * 360 - 180, disc,
                                 Color(1, 1, 1, 0.3f + unit(random) * 0.7f), ~0u);
    const int recount = sprite.Picture().RecountOpaque();
    ASSERT_EQ(sprite.Picture().OpaqueCount(), recount) << "stamp " << n;
    // Exact equality of floats holds here because both counts, at most 13500, fit a float without
    // rounding and the same division is made on each side.
    ASSERT_EQ(sprite.AlphaRatio(), static_cast<float>(recount) / static_cast<float>(start)) << "stamp " << n;
  }
  EXPECT_LT(sprite.AlphaRatio(), 0.9f);
  // The square is far larger than the picture, so its full-strength middle reaches every pixel and
  // nothing opaque is left.
  sprite.Stamp(PaintMode::Cut, {0.0f, 0.0f}, {5.0f, 5.0f}, 0, StampShape::Square(4), Color::White());
  EXPECT_EQ(sprite.AlphaRatio(), 0.0f);
}

// One call of the event. The indices are copied because a span only views memory that belongs to
// the sender.
struct Heard {
  DestructibleSprite* sprite;
  std::vector<int> changed;
};

TEST(DestructibleSprite, ModifiedPixelsEventListsTheChangedPixelsOncePerSpritePerStamp) {
  TestHost host;
  DestructibleSprite& first = MakeSprite(host, {.name = "First"});
  DestructibleSprite& second = MakeSprite(host, {.name = "Second", .position = {0.3f, 0.0f, 0.0f}});
  std::vector<Heard> heard;
  const EventToken token = DestructibleSprite::OnModifiedPixels().Add(
      [&](DestructibleSprite& sprite, std::span<const int> changed) {
        heard.push_back({&sprite, std::vector<int>(changed.begin(), changed.end())});
      });
  const PixelPicture before = first.Picture();
  const StampShape disc = StampShape::Disc(16);
  DestructibleSprite::StampAll(PaintMode::Cut, {0.15f, 0.1f}, {0.3f, 0.3f}, 40, disc, Color::White(), ~0u);
  ASSERT_EQ(heard.size(), 2u);  // both pictures lie under the stamp
  EXPECT_EQ(heard[0].sprite, &first);
  EXPECT_EQ(heard[1].sprite, &second);
  std::vector<int> expected;
  for (int i = 0; i < before.PixelCount(); ++i)
    if (before.Alpha()[i] != first.Picture().Alpha()[i]) expected.push_back(i);
  EXPECT_EQ(heard[0].changed, expected);
  EXPECT_FALSE(expected.empty());

  // Stamps that change nothing are not heard: outside every picture, fully
  // transparent, or over pixels already clear.
  heard.clear();
  DestructibleSprite::StampAll(PaintMode::Cut, {5.0f, 5.0f}, {0.3f, 0.3f}, 0, disc, Color::White(), ~0u);
  DestructibleSprite::StampAll(PaintMode::Cut, {0.0f, 0.0f}, {0.3f, 0.3f}, 0, disc, Color::Clear(), ~0u);
  first.Stamp(PaintMode::Cut, {0.0f, 0.0f}, {1.1f, 1.1f}, 0, StampShape::Square(4), Color::White());
  heard.clear();
  EXPECT_FALSE(first.Stamp(PaintMode::Cut, {0.1f, -0.2f}, {0.3f, 0.3f}, 10, disc, Color::White()));
  EXPECT_TRUE(heard.empty());
  DestructibleSprite::OnModifiedPixels().Remove(token);
}

struct EdgeCase {
  glm::vec2 centre;
  int changed;
};

// A 20 x 20 picture, 2 x 2 units, cut by squares of 1 x 1 unit: half, a
// quarter or nothing of each square lies inside.
TEST(DestructibleSprite, StampsPastTheEdgeCutOnlyThePartInside) {
  for (const EdgeCase& c : {EdgeCase{{1, 0}, 50}, EdgeCase{{-1, 0}, 50}, EdgeCase{{0, 1}, 50}, EdgeCase{{1, 1}, 25},
                            EdgeCase{{-1, -1}, 25}, EdgeCase{{1.5f, 0}, 0}, EdgeCase{{0, -1.6f}, 0}}) {
    TestHost host;
    DestructibleSprite& sprite = MakeSprite(host, {.pixels = {20, 20}, .pixelsPerUnit = 10});
    int heard = 0;
    const EventToken token = DestructibleSprite::OnModifiedPixels().Add(
        [&](DestructibleSprite&, std::span<const int> changed) { heard = static_cast<int>(changed.size()); });
    const bool changed =
        sprite.Stamp(PaintMode::Cut, c.centre, {1, 1}, 0, StampShape::Square(10), Color::White());
    DestructibleSprite::OnModifiedPixels().Remove(token);
    EXPECT_EQ(changed, c.changed > 0) << c.centre.x << "," << c.centre.y;
    EXPECT_EQ(heard, c.changed) << c.centre.x << "," << c.centre.y;
    EXPECT_EQ(sprite.Picture().OpaqueCount(), 400 - c.changed);
  }
}

TEST(DestructibleSprite, LoadsItsPictureFromAPngUnderTheAssetsFolder) {
  RuntimeOptions options = TestHost::DefaultOptions();
  options.assetsDir = (std::filesystem::path(__FILE__).parent_path() / "data").string();
  TestHost host(options);
  auto object = std::make_unique<GameObject>("Picture");
  // The name is set before Adopt, because the picture is expected to be loaded once the object has
  // joined the runtime.
  object->AddComponent<DestructibleSprite>()->picture = "picture4x3.png";
  const DestructibleSprite& sprite = *host.runtime().Adopt(std::move(object))->GetComponent<DestructibleSprite>();
  ASSERT_EQ(sprite.Picture().Width(), 4);
  ASSERT_EQ(sprite.Picture().Height(), 3);
  EXPECT_EQ(sprite.Picture().ColorAt(0, 2), Color::Red());
  EXPECT_EQ(sprite.Picture().ColorAt(3, 0), Color::FromBytes(0, 0, 255, 128));
  EXPECT_EQ(sprite.Picture().AlphaAt(3, 1), 0);
  EXPECT_EQ(sprite.StartOpaqueCount(), 8);  // six red and two half-blue pixels (128 is opaque)
  // Without a setting of its own the sprite uses 100 pixels a unit: 4 x 3 pixels are 0.04 x 0.03
  // units.
  EXPECT_EQ(sprite.Frame().LocalSize(), glm::vec2(0.04f, 0.03f));
}

// A copy takes the designer fields, so it reads the picture again; the cells
// of the original's collider are the original's, and the copy makes its own.
TEST(DestructibleSprite, ACopyReadsItsPictureAndBuildsItsOwnCells) {
  RuntimeOptions options = TestHost::DefaultOptions();
  options.assetsDir = (std::filesystem::path(__FILE__).parent_path() / "data").string();
  TestHost host(options);
  auto object = std::make_unique<GameObject>("Picture");
  object->AddComponent<DestructibleSprite>()->picture = "picture4x3.png";
  DestructibleSprite& original = *host.runtime().Adopt(std::move(object))->GetComponent<DestructibleSprite>();
  // Clears the whole tiny picture, so a copy that took over the current pixels would show a ratio
  // of 0 instead of 1.
  original.Stamp(PaintMode::Cut, {0.0f, 0.0f}, {1.0f, 1.0f}, 0, StampShape::Square(4), Color::White());
  ASSERT_EQ(original.AlphaRatio(), 0.0f);

  const GameObject& copy = *Instantiate(original.GameObject());
  const auto* sprite = copy.GetComponent<DestructibleSprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->AlphaRatio(), 1.0f);
  EXPECT_EQ(sprite->StartOpaqueCount(), 8);
  // A 4 x 3 picture fits in one cell; a second collider would mean the original's cell had been
  // copied along with the object.
  EXPECT_EQ(copy.GetComponents<PixelCellCollider2D>().size(), 1u);
}

TEST(StampShape, LoadsOneSharedShapePerImage) {
  RuntimeOptions options = TestHost::DefaultOptions();
  options.assetsDir = (std::filesystem::path(__FILE__).parent_path() / "data").string();
  TestHost host(options);
  const std::shared_ptr<const StampShape> shape = StampShape::Load("picture4x3.png");
  ASSERT_TRUE(shape);
  // Shared pointers compare by address, so this asks for the same object, not an equal one.
  EXPECT_EQ(shape, StampShape::Load("picture4x3.png"));  // the same shape and masks for every user
  EXPECT_EQ(shape->Width(), 4);
  // A texel is the image's alpha alone: the red pixel gives 255, the half-clear blue one 128.
  EXPECT_EQ(shape->TexelAt(0, 0), 255);
  EXPECT_EQ(shape->TexelAt(3, 0), 128);
  EXPECT_EQ(shape->TexelAt(3, 2), 0);
  EXPECT_FALSE(StampShape::Load("../picture4x3.png"));
  EXPECT_FALSE(StampShape::Load("missing.png"));
  // Asked for again on purpose: three loads fail but only two errors are logged, as the repeated
  // name stays quiet.
  EXPECT_FALSE(StampShape::Load("missing.png"));
  EXPECT_EQ(host.log().Count(LogLevel::Error), 2);  // once for each name
}

TEST(DestructibleSprite, RefusesPicturesOutsideTheAssetsFolderOrUnreadable) {
  TestHost host;
  DestructibleSprite& sprite = MakeSprite(host, {});
  // A path that climbs out of the folder, an absolute path, and one that stays inside but names no
  // file.
  for (const char* name : {"../secret.png", "/etc/passwd", "pictures/none.png"}) {
    // Emptied for each name, so the count of 1 below belongs to this load alone.
    host.log().Clear();
    EXPECT_FALSE(sprite.LoadPicture(name)) << name;
    EXPECT_EQ(host.log().Count(LogLevel::Error), 1) << name;
    EXPECT_EQ(sprite.Picture().Width(), 100);  // the old picture stays
  }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

struct ColourNearCase {
  const char* name;
  glm::vec2 point;
  float radius;
  Color expected;
};

// A picture of one unit: its left half red, its right half never drawn, and a
// corner of the red cut away; the colour near a point is the red wherever the
// sampled pixels reach it, cut or not, and none where they reach only the
// never-drawn half.
TEST(DestructibleSpriteColourNear, ItIsThePicturesOwnColourEvenWhereACutTookItsAlpha) {
  TestHost host;
  DestructibleSprite& sprite = Testing::MakeSprite(host, {.fill = Color::Clear()});
  PixelPicture picture(100, 100, Color::Clear());
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 50; ++x) picture.SetPixel(x, y, Color::Red());
  sprite.SetPicture(std::move(picture));
  sprite.Stamp(PaintMode::Cut, {-0.4f, -0.4f}, {0.2f, 0.2f}, 0, StampShape::Square(4), Color::White());
  ASSERT_EQ(sprite.Picture().AlphaAt(10, 90), 0) << "the corner is cut";
  const ColourNearCase cases[] = {
      {"inside the red", {-0.25f, 0.25f}, 0.05f, Color::Red()},
      {"in the cut corner", {-0.4f, -0.4f}, 0.05f, Color::Red()},
      {"in the blank half", {0.3f, 0.0f}, 0.05f, Color::Clear()},
      {"in the blank half, reaching the red", {0.05f, 0.0f}, 0.1f, Color::Red()},
      {"off the picture", {3.0f, 3.0f}, 0.2f, Color::Clear()},
  };
  for (const ColourNearCase& c : cases) EXPECT_EQ(sprite.ColorNear(c.point, c.radius), c.expected) << c.name;
}

}  // namespace
}  // namespace Engine
