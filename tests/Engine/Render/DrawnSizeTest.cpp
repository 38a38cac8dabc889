// A texture drawn at a size it has no form of yet is sampled where it shows;
// it must look exactly as the form of that size made on the next draw, and
// the form with the tint baked in on the third, look.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "Engine/Render/Image.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Render/Texture.hpp"
#include "RenderScene.hpp"

namespace {

using namespace Engine;
using Engine::Testing::ColorNear;

class DrawnSizeTest : public Engine::Testing::RenderScene {
 protected:
  // Texels of every colour and opacity, so any sampling or rounding slip shows.
  static std::shared_ptr<Texture> Speckled(int width, int height) {
    std::mt19937 random(3);
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    for (std::uint8_t& byte : rgba) byte = std::uint8_t(random());
    return std::make_shared<Texture>(width, height, rgba.data(), width * 4);
  }
  // One frame of the texture drawn at `rect` over a grey frame.
  Image Frame(const Texture& texture, Rect rect, Color tint) {
    DrawerHandle drawer = renderer().AddOverlayDrawer(0, [&](RenderTarget& target) {
      target.FillRect({0, 0, float(Width), float(Height)}, Color(0.4f, 0.5f, 0.6f, 1.0f));
      target.DrawTexture(texture, rect, tint);
    });
    host.Frames(1);
    return target().ReadPixels();
  }
};

TEST_F(DrawnSizeTest, ASizeSampledOnItsFirstDrawLooksAsItsFormDoesLater) {
  const auto texture = Speckled(37, 23);
  for (const Color tint : {Color::White(), Color(1.0f, 0.6f, 0.2f, 0.45f)}) {
    for (const Rect rect : {Rect{10, 20, 61, 43}, Rect{-7, 150, 90, 70}, Rect{30, 30, 55, 101}}) {
      const Image sampled = Frame(*texture, rect, tint);
      const Image formed = Frame(*texture, rect, tint);
      const Image again = Frame(*texture, rect, tint);
      EXPECT_EQ(sampled.rgba, formed.rgba) << "a " << rect.w << " x " << rect.h << " draw, tint alpha " << tint.a;
      EXPECT_EQ(formed.rgba, again.rgba) << "the tint baked on the third draw";
    }
  }
}

TEST_F(DrawnSizeTest, ACoverFarLargerThanTheTargetShowsItsMiddleWhereItFalls) {
  const Color quarters[] = {Color::Red(), Color::Green(), Color::Blue(), Color::White()};  // top row first
  std::vector<std::uint8_t> rgba;
  for (const Color c : quarters) rgba.insert(rgba.end(), {c.R8(), c.G8(), c.B8(), c.A8()});
  const Texture cover(2, 2, rgba.data(), 8);
  // Nine times the target's area, its middle on the target's middle (50, 100).
  Frame(cover, {-100, -200, 300, 600}, Color(1, 1, 1, 0.5f));
  const Color grey(0.4f, 0.5f, 0.6f, 1.0f);
  auto half = [&](Color c) { return Color((c.r + grey.r) / 2, (c.g + grey.g) / 2, (c.b + grey.b) / 2, 1.0f); };
  EXPECT_TRUE(ColorNear(Pixel(25, 150), half(Color::Red())));
  EXPECT_TRUE(ColorNear(Pixel(75, 150), half(Color::Green())));
  EXPECT_TRUE(ColorNear(Pixel(25, 50), half(Color::Blue())));
  EXPECT_TRUE(ColorNear(Pixel(75, 50), half(Color::White())));
}

}  // namespace
