// The sprite draws its current pixels among the other sprites, and only the
// rectangles stamps changed are copied into its texture.
#include <gtest/gtest.h>

#include "../Render/RenderScene.hpp"
#include "SpriteFixture.hpp"

namespace Engine {
namespace {

using Testing::ColorNear;
using Testing::MakeSprite;

// The scene's camera shows a unit as 20 pixels, world (x, y) at pixel (50 + 20x, 100 + 20y): at 20 pixels a unit
// each texel of the 40 x 40 picture at the origin is one screen pixel, 30..69 by 80..119.
class DestructibleSpriteDraw : public Testing::RenderScene {
 protected:
  DestructibleSprite& Picture() {
    return MakeSprite(host, {.pixels = {40, 40}, .fill = Color::Red(), .pixelsPerUnit = 20});
  }
  const StampShape square = StampShape::Square(10);  // at 10 pixels a texel a pixel: no soft border
};

TEST_F(DestructibleSpriteDraw, HolesShowWhatLiesBehindThePicture) {
  Sprite("Behind", Color::Green(), {0.5f, 0.5f}, -1);  // one unit square: pixels 50..70 by 100..120
  DestructibleSprite& picture = Picture();
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(60, 110), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(40, 90), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(75, 100), Color::Black()));

  picture.Stamp(PaintMode::Cut, {0.5f, 0.5f}, {0.5f, 0.5f}, 0, square, Color::White());  // pixels 55..65 by 105..115
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(60, 110), Color::Green()));
  EXPECT_TRUE(ColorNear(Pixel(53, 103), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(40, 90), Color::Red()));
}

TEST_F(DestructibleSpriteDraw, CopiesOnlyTheRectanglesStampsChanged) {
  DestructibleSprite& picture = Picture();
  host.Frames(1);
  EXPECT_EQ(picture.DrawnTexture().CopiedPixels(), 40 * 40);  // the first draw takes the whole picture
  host.Frames(1);
  EXPECT_EQ(picture.DrawnTexture().CopiedPixels(), 0);

  // Two stamps at opposite corners: two 10 x 10 rectangles, not the 40 x 40 around both.
  picture.Stamp(PaintMode::Cut, {-0.75f, -0.75f}, {0.5f, 0.5f}, 0, square, Color::White());
  picture.Stamp(PaintMode::Cut, {0.75f, 0.75f}, {0.5f, 0.5f}, 0, square, Color::White());
  host.Frames(1);
  EXPECT_EQ(picture.DrawnTexture().CopiedPixels(), 2 * 10 * 10);
  EXPECT_TRUE(ColorNear(Pixel(35, 85), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(65, 115), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(50, 100), Color::Red()));
}

TEST_F(DestructibleSpriteDraw, ADisabledSpriteIsNotDrawn) {
  DestructibleSprite& picture = Picture();
  picture.SetEnabled(false);
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Black()));
  picture.SetEnabled(true);
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Red()));
}

}  // namespace
}  // namespace Engine
