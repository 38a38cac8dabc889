/*
 * Checks the geometry of filled images and the loading of their sprites. The fill tests need no
 * canvas or renderer: they set the public fields on a bare UIImage and ask FilledRect or RadialFan
 * for the shape within one fixed rectangle. The sprite test starts a host on a temporary assets
 * folder and looks at which textures the components hold.
 */
#include "Engine/UI/UIImage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Render/Image.hpp"
#include "Engine/Render/Texture.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"

namespace Engine {
namespace {

const UIRect kLocal{{-100, -50}, {100, 50}};  // 200 x 100 around the pivot

// A quarter of the 200 wide rectangle is 50, so it runs from -100 to -50, or from 50 to 100 with
// origin 1. Amounts are clamped: 1.5 gives the whole rectangle and -1 one of no width. A Simple
// image ignores its fill settings.
TEST(UIImage, LinearFillsShowTheirShareFromTheOrigin) {
  struct Case {
    UIImage::Type type;
    UIImage::FillMethod method;
    int origin;
    float amount;
    UIRect expected;
  } cases[] = {
      {UIImage::Type::Simple, UIImage::FillMethod::Horizontal, 0, 0.25f, kLocal},
      {UIImage::Type::Filled, UIImage::FillMethod::Horizontal, 0, 0.25f, {{-100, -50}, {-50, 50}}},
      {UIImage::Type::Filled, UIImage::FillMethod::Horizontal, 1, 0.25f, {{50, -50}, {100, 50}}},
      {UIImage::Type::Filled, UIImage::FillMethod::Vertical, 0, 0.5f, {{-100, -50}, {100, 0}}},
      {UIImage::Type::Filled, UIImage::FillMethod::Vertical, 1, 0.5f, {{-100, 0}, {100, 50}}},
      {UIImage::Type::Filled, UIImage::FillMethod::Horizontal, 0, 1.5f, kLocal},
      {UIImage::Type::Filled, UIImage::FillMethod::Horizontal, 0, -1.0f, {{-100, -50}, {-100, 50}}},
  };
  for (const Case& c : cases) {
    UIImage image;
    image.type = c.type;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    EXPECT_EQ(image.FilledRect(kLocal), c.expected) << int(c.method) << " origin " << c.origin << " " << c.amount;
  }
}

TEST(UIImage, RadialFillSweepsClockwiseFromTheTopThroughTheCorners) {
  struct Case {
    float amount;
    std::vector<glm::vec2> fan;
  } cases[] = {
      {0.0f, {}},
      {0.25f, {{0, 0}, {0, 50}, {100, 50}, {100, 0}}},
      {0.375f, {{0, 0}, {0, 50}, {100, 50}, {100, -50}}},
      {0.5f, {{0, 0}, {0, 50}, {100, 50}, {100, -50}, {0, -50}}},
      {1.0f, {{0, 0}, {0, 50}, {100, 50}, {100, -50}, {-100, -50}, {-100, 50}, {0, 50}}},
  };
  for (const Case& c : cases) {
    UIImage image;
    image.type = UIImage::Type::Filled;
    image.fillMethod = UIImage::FillMethod::Radial360;
    image.fillAmount = c.amount;
    const std::vector<glm::vec2> fan = image.RadialFan(kLocal);
    // Stops the test on a different length, so the loop below cannot index past the expected
    // points.
    ASSERT_EQ(fan.size(), c.fan.size()) << c.amount;
    for (std::size_t i = 0; i < fan.size(); ++i) {
      EXPECT_NEAR(fan[i].x, c.fan[i].x, 1e-3f) << c.amount << " point " << i;
      EXPECT_NEAR(fan[i].y, c.fan[i].y, 1e-3f) << c.amount << " point " << i;
    }
  }
}

TEST(UIImage, SpriteNamedInItsFieldLoadsFromTheAssetsWhenCreated) {
  Testing::TempFolder folder;
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  ASSERT_TRUE((Image{1, 1, {0, 0, 255, 255}}.SavePng(folder.File("blue.png"))));
  RuntimeOptions options = Testing::TestHost::DefaultOptions();
  options.assetsDir = folder.Path().string();
  Testing::TestHost host(options);
  auto object = std::make_unique<GameObject>("Icon");
  auto* image = object->AddComponent<UIImage>();
  image->sprite = "blue.png";
  auto* missing = object->AddComponent<UIImage>();
  missing->sprite = "none.png";
  // The sprite names are set before this, since the pictures are loaded when the object is created
  // in the runtime. The component pointers stay valid, as only ownership of the object moves.
  host.runtime().Adopt(std::move(object));
  ASSERT_NE(image->Sprite(), nullptr);
  EXPECT_EQ(image->Sprite()->Width(), 1);
  EXPECT_EQ(missing->Sprite(), nullptr);
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "none.png"));

  image->LoadSprite("");
  EXPECT_EQ(image->Sprite(), nullptr) << "back to plain colour";
  missing->LoadSprite("blue.png");
  ASSERT_NE(missing->Sprite(), nullptr) << "a picture chosen at run time";
  // Loading at run time also updates the field, so it names the picture shown.
  EXPECT_EQ(missing->sprite, "blue.png");
}

}  // namespace
}  // namespace Engine
