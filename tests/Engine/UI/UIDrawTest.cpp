// Canvases drawn offscreen (540 x 960, half the reference resolution): a box of
// 200 canvas units is 100 pixels, and canvas (0, 0) is pixel (270, 480).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../Render/RenderScene.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/RectMask.hpp"
#include "UITestScene.hpp"

namespace Engine {
namespace {

using Testing::ColorNear;

// A pixel to read, with y counted upwards from the bottom like the canvas, and the colour it
// should have.
struct Probe {
  int x, y;
  Color expected;
};

class UIDrawTest : public ::testing::Test {
 protected:
  // Shorthand for a plain coloured rectangle; position and size are in canvas units, twice the
  // pixels given beside the calls. Without a parent it goes where the scene's ImageBox puts it.
  UIImage* Image(const std::string& name, glm::vec2 position, glm::vec2 size, Color color, GameObject* parent = nullptr) {
    UIImage* image = ui.ImageBox(name, position, size, parent)->GetComponent<UIImage>();
    image->color = color;
    return image;
  }
  void ExpectPixels(const std::vector<Probe>& probes) {
    // Runs a frame first, so whatever the test changed since the last call is laid out and drawn
    // before any pixel is read. A test can therefore change something and call this again.
    ui.host.Frames(1);
    RenderTarget& target = Renderer::Current()->Target();
    for (const Probe& p : probes) EXPECT_TRUE(ColorNear(target.ReadPixel(p.x, p.y), p.expected)) << p.x << ", " << p.y;
  }

  Testing::UITestScene ui;
  // White at alpha 0.5 over the black background.
  const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  // White at 0.5 * 0.5 = 0.25, where two nested groups both fade it.
  const Color darkGrey{0.25f, 0.25f, 0.25f, 1.0f};
};

TEST_F(UIDrawTest, LaterSiblingsDrawOverEarlierOnesAndGroupsFadeWhatIsBelowThem) {
  Image("Back", {-100, 0}, {200, 200}, Color::Red());   // x 170..270
  Image("Front", {0, 0}, {200, 200}, Color::Green());   // x 220..320
  GameObject* faded = ui.Box("Faded", {0, 400}, {400, 200});  // y 630..730
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image("Half", {-100, 0}, {200, 200}, Color::White(), faded);
  // Its own group multiplies with the one on the parent instead of replacing it.
  UIImage* quarter = Image("Quarter", {100, 0}, {200, 200}, Color::White(), faded);
  quarter->GameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  // One image is hidden through its object and the other through its component; they share a
  // place, so the single black probe at (270, 280) covers both.
  Image("Hidden", {0, -400}, {200, 200}, Color::White())->GameObject().SetActive(false);
  Image("Off", {0, -400}, {200, 200}, Color::White())->SetEnabled(false);

  // x 245 lies where both boxes overlap and must show the later one; x 345 lies beyond both and
  // shows the background.
  ExpectPixels({{195, 480, Color::Red()},
                {245, 480, Color::Green()},
                {295, 480, Color::Green()},
                {345, 480, Color::Black()},
                {220, 680, grey},
                {320, 680, darkGrey},
                {270, 280, Color::Black()}});
}

TEST_F(UIDrawTest, MasksClipWhatIsBelowThemAndFilledImagesShowTheirShare) {
  GameObject* viewport = ui.Box("Viewport", {0, 0}, {200, 200});  // x 220..320
  viewport->AddComponent<RectMask>();
  // Three times as wide as the viewport, so x 340 would be blue without the mask. The probes at
  // 222 and 218 straddle the mask's left edge at 220.
  Image("Content", {0, 0}, {600, 100}, Color::Blue(), viewport);   // x 120..420 unclipped
  UIImage* bar = Image("Bar", {0, 400}, {400, 100}, Color::White());  // x 170..370, y 655..705
  bar->type = UIImage::Type::Filled;
  // Half of 200 px from the left ends at x 270, between the probes at 268 and 272.
  bar->fillAmount = 0.5f;
  UIImage* dial = Image("Dial", {0, -400}, {200, 200}, Color::Green());  // centre (270, 280)
  dial->type = UIImage::Type::Filled;
  dial->fillMethod = UIImage::FillMethod::Radial360;
  // A quarter turn clockwise from the top covers only the upper right quarter, so (300, 310) is
  // green while the upper left and lower right stay black.
  dial->fillAmount = 0.25f;

  ExpectPixels({{270, 480, Color::Blue()},
                {222, 480, Color::Blue()},
                {218, 480, Color::Black()},
                {340, 480, Color::Black()},
                {200, 680, Color::White()},
                {268, 680, Color::White()},
                {272, 680, Color::Black()},
                {300, 310, Color::Green()},
                {240, 310, Color::Black()},
                {300, 250, Color::Black()}});
}

TEST_F(UIDrawTest, SpritesStretchOverTheRectangleAndFillsCutTheSprite) {
  const std::vector<std::uint8_t> texels{255, 0, 0, 255, 0, 255, 0, 255,  // red, green (top row)
                                         0, 0, 255, 255, 255, 255, 255, 255};  // blue, white
  UIImage* image = Image("Picture", {0, 0}, {200, 200}, Color::White());  // x 220..320, y 430..530
  image->SetSprite(std::make_shared<Texture>(2, 2, texels.data(), 8));
  // Each texel covers about a 50 px square. The probes sit 15 px in from the corners, well away
  // from the middle, where neighbouring texels could blend.
  ExpectPixels({{235, 515, Color::Red()}, {305, 515, Color::Green()}, {235, 445, Color::Blue()}, {305, 445, Color::White()}});

  image->type = UIImage::Type::Filled;
  image->fillAmount = 0.5f;
  image->color = {1.0f, 1.0f, 0.0f, 1.0f};  // the tint multiplies the sprite
  // Yellow times red stays red, but yellow times blue is black. Green would survive the tint, so
  // black at x 305 shows that the fill cut the right half off.
  ExpectPixels({{235, 515, Color::Red()}, {305, 515, Color::Black()}, {235, 445, Color::Black()}});
}

TEST_F(UIDrawTest, CanvasesDrawBySortingOrderAndADisabledCanvasDrawsNothing) {
  Image("Under", {0, 0}, {200, 200}, Color::Red());
  GameObject* second = GameObject::Create("Second Canvas");
  Canvas* top = second->AddComponent<Canvas>();
  // Below the first canvas, although it was created later: the order decides, not the time of
  // creation. The red, green, red probes follow the order going up and the canvas then being
  // switched off.
  top->sortingOrder = -1;
  Image("Over", {0, 0}, {200, 200}, Color::Green(), second);
  ExpectPixels({{270, 480, Color::Red()}});
  top->sortingOrder = 1;
  ExpectPixels({{270, 480, Color::Green()}});
  top->SetEnabled(false);
  ExpectPixels({{270, 480, Color::Red()}});
}

TEST_F(UIDrawTest, CanvasFollowsATargetResizedSinceTheLayout) {
  Image("Centre", {0, 0}, {200, 200}, Color::Red());
  ExpectPixels({{270, 480, Color::Red()}, {330, 480, Color::Black()}});
  Renderer::Current()->Resize(1080, 1920);  // one canvas unit per pixel now
  // Renders directly instead of running a frame, so the drawing itself has to take up the new
  // target size.
  Renderer::Current()->Render();
  RenderTarget& target = Renderer::Current()->Target();
  EXPECT_TRUE(ColorNear(target.ReadPixel(540, 960), Color::Red()));
  // At one pixel per unit the box spans x 440 to 640. With the old scale it would end at 590, and
  // this probe would be black.
  EXPECT_TRUE(ColorNear(target.ReadPixel(635, 960), Color::Red()));
  EXPECT_TRUE(ColorNear(target.ReadPixel(645, 960), Color::Black()));
}

}  // namespace
}  // namespace Engine
