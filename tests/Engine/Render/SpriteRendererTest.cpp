/*
 * Places sprites in the small scene, runs frames and reads pixels back to pin down where a sprite
 * lands, how large it is, what colour it takes and what covers it. A sprite starts as one world
 * unit, 20 pixels, centred on its position; a test then changes its fields or transform, and the
 * next frame has to show the change. Draw runs a frame before reading while Pixel reads the last
 * one, so several Pixel calls after one Draw look at the same picture. Expected positions follow
 * from 20 pixels a unit and the centre at (50, 100).
 */
#include "Engine/Render/SpriteRenderer.hpp"

#include <gtest/gtest.h>

#include "Engine/Scene/Transform.hpp"
#include "RenderScene.hpp"

namespace {

using namespace Engine;
using Engine::Testing::ColorNear;
using Engine::Testing::SolidTexture;

class SpriteRendererTest : public Engine::Testing::RenderScene {};

TEST_F(SpriteRendererTest, ARedSpriteCoversItsWorldSquareAndNothingElse) {
  Sprite("Red", Color::Red(), {1.0f, 2.0f});  // pixels x 60..80, y 130..150
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(70, 140), Color::Red()));
  // The lower edges belong to the square and the upper ones do not: 60 and 79 are red, 59 and 80
  // are black. Squares placed side by side therefore neither overlap nor leave a gap.
  EXPECT_TRUE(ColorNear(Pixel(60, 130), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(79, 149), Color::Red()));
  // The last point is the world origin, where the sprite would appear if its position were
  // ignored.
  for (auto [x, y] : {std::pair{59, 140}, {80, 140}, {70, 129}, {70, 150}, {50, 100}})
    EXPECT_TRUE(ColorNear(Pixel(x, y), Color::Black())) << x << ", " << y;
}

TEST_F(SpriteRendererTest, PixelsPerUnitAndScaleSetTheDrawnSize) {
  SpriteRenderer* sprite = Sprite("Red", Color::Red(), {0.0f, 0.0f});
  sprite->pixelsPerUnit = 5.0f;  // 10 texels: two units, pixels 30..70
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(31, 100), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(29, 100), Color::Black()));
  // Scale multiplies the two units given by the texels: 2 x 0.5 = 1 wide and 2 x 2 = 4 high. (35,
  // 100) was red in the frame before, so black there also shows that each frame starts from a
  // cleared target.
  sprite->Transform().SetLocalScale({0.5f, 2.0f, 1.0f});  // one unit wide, four high: 40..60, 60..140
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(35, 100), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(45, 100), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(50, 138), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(50, 141), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(61, 100), Color::Black()));
}

// Code may still carry a sprite far off (data may not): it is simply not drawn,
// and no pixel coordinate of it is worked out in an int (UBSan stops the test).
TEST_F(SpriteRendererTest, ASpriteFarOffTheScreenDrawsNothing) {
  // At 20 pixels a unit even 3e9 becomes 6e10, beyond an int's 2147483647. The second and third
  // positions are far off on one axis only, so each axis has to be handled by itself.
  for (const glm::vec3 far : {glm::vec3(1e30f, 1e30f, 0.0f), glm::vec3(-1e30f, 5.0f, 0.0f), glm::vec3(0.0f, 3e9f, 0.0f)})
    Sprite("Far", Color::Red(), {0.0f, 0.0f})->Transform().SetLocalPosition(far);
  host.Frames(1);
  for (auto [x, y] : {std::pair{50, 100}, {0, 0}, {99, 199}}) EXPECT_TRUE(ColorNear(Pixel(x, y), Color::Black()));
}

// One row of the tint table: the texture's colour, the sprite's colour, and what should be read
// back over the black background.
struct TintCase {
  const char* name;
  Color texel;
  Color tint;
  Color seen;
};
// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the struct's raw bytes.
void PrintTo(const TintCase& c, std::ostream* out) { *out << c.name; }

// Joins the scene with the parameter interface, so that TEST_P bodies can use both Sprite() and
// GetParam().
class SpriteTint : public SpriteRendererTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SpriteTint, TheTintMultipliesTheTexture) {
  const TintCase& c = GetParam();
  Sprite("Sprite", c.texel, {0.0f, 0.0f})->color = c.tint;
  EXPECT_TRUE(ColorNear(Draw(50, 100), c.seen));
}

// Channels multiply one by one: yellow (1, 1, 0) times red (1, 0, 0) leaves red. The
// half-transparent case is then blended: 0.5 x blue + 0.5 x black = (0, 0, 0.5), and the target
// stays opaque.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteTint,
                         ::testing::Values(TintCase{"WhiteTintedGreen", Color::White(), Color::Green(), Color::Green()},
                                           TintCase{"WhiteTintedOrange", Color::White(), {1.0f, 0.5f, 0.0f, 1.0f},
                                                    {1.0f, 0.5f, 0.0f, 1.0f}},
                                           TintCase{"YellowTintedRed", {1.0f, 1.0f, 0.0f, 1.0f}, Color::Red(), Color::Red()},
                                           // half transparent over the black background
                                           TintCase{"HalfTransparentBlue", Color::White(), {0.0f, 0.0f, 1.0f, 0.5f},
                                                    {0.0f, 0.0f, 0.5f, 1.0f}}),
                         Engine::Testing::CaseName());

TEST_F(SpriteRendererTest, HigherSortingOrderDrawsOnTopWhateverTheHierarchy) {
  Sprite("Red", Color::Red(), {0.0f, 0.0f}, 1);
  // A quarter unit to the right is 5 pixels: blue spans 45..65 and red 40..60. They share the
  // centre, and 60..65 is left to blue.
  Sprite("Blue", Color::Blue(), {0.25f, 0.0f}, 0);  // made later, but below
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(64, 100), Color::Blue()));  // the part the red square leaves
}

TEST_F(SpriteRendererTest, EqualSortingOrdersDrawInHierarchyOrder) {
  Sprite("Red", Color::Red(), {0.0f, 0.0f});
  // Made second, so it comes later in the hierarchy and covers the red at equal order. Order -1
  // then moves it underneath although the hierarchy is unchanged.
  SpriteRenderer* blue = Sprite("Blue", Color::Blue(), {0.0f, 0.0f});
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Blue()));
  blue->sortingOrder = -1;
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Red()));
}

TEST_F(SpriteRendererTest, DisabledOrInactiveSpritesAreNotDrawn) {
  SpriteRenderer* sprite = Sprite("Red", Color::Red(), {0.0f, 0.0f});
  sprite->SetEnabled(false);
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Black()));
  // Enabled again first, so that the second black pixel can only come from the inactive object.
  sprite->SetEnabled(true);
  sprite->GameObject().SetActive(false);
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Black()));
}

TEST_F(SpriteRendererTest, ARotationAboutYForeshortensTheQuad) {
  SpriteRenderer* sprite = Sprite("Red", Color::Red(), {0.0f, 0.0f});
  sprite->pixelsPerUnit = 2.5f;  // four units: pixels 10..90 unrotated
  sprite->Transform().SetEulerAngles({0.0f, 60.0f, 0.0f});  // cos 60 = half as wide: 30..70
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(50, 100), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(32, 100), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(68, 100), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(27, 100), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(73, 100), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(50, 138), Color::Red()));  // the height stays: 60..140
}

TEST_F(SpriteRendererTest, ARotationAboutZTurnsTheQuad) {
  SpriteRenderer* sprite = Sprite("Red", Color::Red(), {0.0f, 0.0f});
  sprite->pixelsPerUnit = 2.5f;  // a square 80 pixels wide
  sprite->Transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
  host.Frames(1);
  // The half diagonal is 40 x 1.414, about 56.6 pixels, so a point 50 above the centre is covered.
  EXPECT_TRUE(ColorNear(Pixel(50, 150), Color::Red()));  // along the diagonal: up to 56 pixels out
  // The turned square holds points with |dx| + |dy| up to 56.6; here the sum is 70.
  EXPECT_TRUE(ColorNear(Pixel(50 + 35, 100 + 35), Color::Black()));  // where the unturned corner was
}

TEST_F(SpriteRendererTest, ARotationInvariantSpriteIsDrawnUpright) {
  SpriteRenderer* sprite = Sprite("Ball", Color::Red(), {0.0f, 0.0f});
  sprite->pixelsPerUnit = 2.5f;
  sprite->rotationInvariant = true;
  sprite->Transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
  host.Frames(1);
  // The same two places as for a turned quad, with the results swapped: the corner at (85, 135) is
  // filled, and (50, 145) is past the upright top edge at 140.
  EXPECT_TRUE(ColorNear(Pixel(50 + 35, 100 + 35), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(50, 145), Color::Black()));
}

TEST_F(SpriteRendererTest, FlipXMirrorsTheTexture) {
  const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
  SpriteRenderer* sprite = Sprite("Pair", Color::White(), {0.0f, 0.0f});
  // The last argument is the length of a row in bytes: two texels of four bytes.
  sprite->SetTexture(std::make_shared<Texture>(2, 1, pixels, 8));
  sprite->pixelsPerUnit = 1.0f;  // two units by one: pixels 30..70
  EXPECT_TRUE(ColorNear(Draw(35, 100), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(65, 100), Color::Blue()));
  // The texture is mirrored within the quad, which keeps its place: 30..50 and 50..70 trade
  // colours.
  sprite->flipX = true;
  EXPECT_TRUE(ColorNear(Draw(35, 100), Color::Blue()));
  EXPECT_TRUE(ColorNear(Pixel(65, 100), Color::Red()));
}

TEST_F(SpriteRendererTest, ChangedTexelsShowInTheNextFrame) {
  SpriteRenderer* sprite = Sprite("Red", Color::Red(), {0.0f, 0.0f});
  EXPECT_TRUE(ColorNear(Draw(41, 91), Color::Red()));
  const std::uint8_t green[] = {0, 255, 0, 255};
  // Rows count from the top, so row 9 of 10 is the bottom one. Each texel is 2 pixels wide, which
  // leaves (44, 91), two columns on, and (41, 94), two rows up, untouched.
  sprite->GetTexture()->UpdateRect(0, 9, 1, 1, green, 4);  // the bottom-left texel: pixels 40..41, 90..91
  EXPECT_TRUE(ColorNear(Draw(41, 91), Color::Green()));
  EXPECT_TRUE(ColorNear(Pixel(44, 91), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(41, 94), Color::Red()));
}

TEST_F(SpriteRendererTest, ChangesInFarCornersUploadOnlyTheirOwnTexels) {
  SpriteRenderer* sprite = Sprite("Red", Color::Red(), {0.0f, 0.0f});
  EXPECT_TRUE(ColorNear(Draw(41, 91), Color::Red()));
  const Texture& texture = *sprite->GetTexture();
  // Read after the first draw, so that the initial upload of the whole texture is not counted.
  const long long before = texture.UploadedTexels();
  const std::uint8_t green[] = {0, 255, 0, 255};
  sprite->GetTexture()->UpdateRect(0, 9, 1, 1, green, 4);  // bottom-left texel: pixels 40..41, 90..91
  sprite->GetTexture()->UpdateRect(9, 0, 1, 1, green, 4);  // top-right texel: pixels 58..59, 108..109
  EXPECT_TRUE(ColorNear(Draw(41, 91), Color::Green()));
  EXPECT_TRUE(ColorNear(Pixel(58, 108), Color::Green()));
  EXPECT_TRUE(ColorNear(Pixel(50, 100), Color::Red()));
  // Two small patches with a pixel of margin each, not the 20 x 20 box around both.
  EXPECT_LE(texture.UploadedTexels() - before, 2 * 4 * 4);
}

TEST_F(SpriteRendererTest, ASteadyTintLooksTheSameOnceItIsBakedAndFollowsChangedTexels) {
  // A white square beneath gives the translucent tint a known colour to blend with.
  Sprite("Back", Color::White(), {0.0f, 0.0f});
  SpriteRenderer* sprite = Sprite("Tinted", Color::White(), {0.0f, 0.0f}, 1);
  sprite->color = Color(1.0f, 0.5f, 0.25f, 0.4f);
  const Color first = Draw(50, 100);  // tinted by the renderer
  // 0.4 x tint + 0.6 x white: green is 0.2 + 0.6 = 0.8 and blue 0.1 + 0.6 = 0.7.
  EXPECT_TRUE(ColorNear(first, Color(1.0f, 0.8f, 0.7f, 1.0f), 4.0f / 255.0f));
  // Compared with the first frame rather than with the ideal colour, so a visible step at the
  // change to baked texels would fail.
  for (int frame = 0; frame < 5; ++frame)  // the tint stays: its texels are baked
    EXPECT_TRUE(ColorNear(Draw(50, 100), first)) << "frame " << frame;
  const std::uint8_t blue[] = {0, 0, 255, 255};
  sprite->GetTexture()->UpdateRect(5, 5, 1, 1, blue, 4);  // pixels 50..51, 98..99
  // The blue texel times the tint is (0, 0, 0.25), and blended over white that gives (0.6, 0.6,
  // 0.7). A baked copy left from before the update would still show the old colour.
  EXPECT_TRUE(ColorNear(Draw(50, 98), Color(0.6f, 0.6f, 0.7f, 1.0f), 4.0f / 255.0f));
  // Opaque now, so the white square behind adds nothing and the tint itself is read.
  sprite->color = Color(1.0f, 0.5f, 0.25f, 1.0f);  // a new tint is drawn at once
  EXPECT_TRUE(ColorNear(Draw(45, 95), Color(1.0f, 0.5f, 0.25f, 1.0f)));
}

TEST_F(SpriteRendererTest, WithoutATextureNothingIsDrawnAndTheSizeIsZero) {
  SpriteRenderer* sprite = Sprite("Empty", Color::Red(), {0.0f, 0.0f});
  // The sprite had a texture until here, so neither its size nor its picture may linger from that
  // one.
  sprite->SetTexture(nullptr);
  EXPECT_EQ(sprite->LocalSize(), glm::vec2(0.0f));
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Black()));
}

}  // namespace
