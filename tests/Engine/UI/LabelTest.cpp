// Labels drawn offscreen on the 540 x 960 test canvas (one canvas unit is half a pixel).
#include "Engine/UI/Label.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Render/Texture.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/TextLayout.hpp"
#include "UITestScene.hpp"

namespace Engine {
namespace {

// The pixels of the frame that pass a test, and their bounds (y up).
struct Lit {
  int count = 0;
  int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
};

Lit FindPixels(const std::function<bool(Color)>& test) {
  const Image frame = Renderer::Current()->Target().ReadPixels();
  Lit lit;
  for (int row = 0; row < frame.height; ++row)
    for (int x = 0; x < frame.width; ++x) {
      if (!test(frame.At(x, row))) continue;
      const int y = frame.height - 1 - row;
      ++lit.count;
      lit.minX = std::min(lit.minX, x), lit.maxX = std::max(lit.maxX, x);
      lit.minY = std::min(lit.minY, y), lit.maxY = std::max(lit.maxY, y);
    }
  return lit;
}

bool IsRed(Color c) { return c.r > 0.8f && c.g < 0.1f && c.b < 0.1f; }
bool IsBlue(Color c) { return c.b > 0.8f && c.r < 0.1f && c.g < 0.1f; }
bool IsDrawn(Color c) { return c.r + c.g + c.b > 0.1f; }

class LabelTest : public ::testing::Test {
 protected:
  Label* MakeLabel(const std::string& text, glm::vec2 size, float fontSize) {
    GameObject* box = ui.Box("Label", {0, 0}, size);
    Label* label = box->AddComponent<Label>();
    label->SetText(text);
    label->fontSize = fontSize;
    return label;
  }
  Testing::UITestScene ui;
};

TEST_F(LabelTest, ColouredSpansDrawInTheirColoursSideBySideInsideTheRectangle) {
  MakeLabel("<color=red>HHH</color> <color=#0000FF>HHH</color>", {1000, 300}, 100);  // x 20..520, y 405..555
  ui.host.Frames(1);
  const Lit red = FindPixels(IsRed), blue = FindPixels(IsBlue), all = FindPixels(IsDrawn);
  EXPECT_GT(red.count, 300);
  EXPECT_GT(blue.count, 300);
  EXPECT_LT(red.maxX, blue.minX);  // red on the left, blue on the right
  EXPECT_EQ(FindPixels([](Color c) { return c.g > 0.1f; }).count, 0);  // nothing white or green
  EXPECT_GE(all.minX, 20);
  EXPECT_LE(all.maxX, 520);
  EXPECT_GE(all.minY, 405);
  EXPECT_LE(all.maxY, 555);
  EXPECT_NEAR((all.minX + all.maxX) / 2.0f, 270.0f, 3.0f);  // centred
  EXPECT_NEAR((all.minY + all.maxY) / 2.0f, 480.0f, 6.0f);
}

TEST_F(LabelTest, AlignmentPlacesTheTextAndTintAndAlphasApplyOnTop) {
  Label* label = MakeLabel("Top left", {400, 400}, 60);  // x 170..370, y 380..580
  label->alignment = UIAlignment::UpperLeft;
  ui.host.Frames(1);
  const Lit placed = FindPixels(IsDrawn);
  EXPECT_GE(placed.minX, 170);
  EXPECT_LE(placed.minX, 175);
  EXPECT_LE(placed.maxY, 580);
  EXPECT_GE(placed.maxY, 570);

  label->SetStateTint(Color::Red());
  ui.host.Frames(1);
  EXPECT_EQ(FindPixels(IsRed).count, FindPixels([](Color c) { return c.r > 0.8f; }).count);
  EXPECT_GT(FindPixels(IsRed).count, 50);

  label->GameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  label->color.a = 0.5f;  // both fade: a quarter
  ui.host.Frames(1);
  EXPECT_EQ(FindPixels([](Color c) { return c.r > 0.3f; }).count, 0);
  EXPECT_GT(FindPixels([](Color c) { return c.r > 0.2f; }).count, 50);
}

TEST_F(LabelTest, TextTextureIsRemadeOnlyWhenWhatItShowsChangesAndWrapsAtTheWidth) {
  Label* label = MakeLabel("one two three four five six", {300, 400}, 40);
  const std::shared_ptr<Texture> first = label->TextTexture(0.5f);
  ASSERT_TRUE(first);
  EXPECT_EQ(label->TextTexture(0.5f), first);
  EXPECT_LE(first->Width(), 150);  // wrapped at the rectangle's 150 pixels
  EXPECT_GT(first->Height(), 2 * 20);

  label->color = Color::Red();
  const std::shared_ptr<Texture> recoloured = label->TextTexture(0.5f);
  EXPECT_NE(recoloured, first);
  label->color.a = 0.25f;  // fading is applied when drawing
  EXPECT_EQ(label->TextTexture(0.5f), recoloured);
  const std::shared_ptr<Texture> larger = label->TextTexture(1.0f);
  EXPECT_NE(larger, recoloured);
  EXPECT_GT(larger->Height(), recoloured->Height());

  label->SetText("");
  EXPECT_EQ(label->TextTexture(1.0f), nullptr);
}

// A label popping (its scale changing every frame) draws the texture it has,
// scaled, and draws its text again only once a size holds; at rest it is
// exactly as a label that never moved.
TEST_F(LabelTest, WhileOnlyItsSizeChangesTheTextureMadeIsDrawnScaledUntilTheSizeHolds) {
  Label* label = MakeLabel("90", {300, 200}, 40);
  ui.host.Frames(1);
  const Image atRest = Renderer::Current()->Target().ReadPixels();
  const std::shared_ptr<Texture> made = label->DrawnTexture();
  ASSERT_TRUE(made);
  int width = FindPixels(IsDrawn).maxX - FindPixels(IsDrawn).minX;
  for (float scale : {1.1f, 1.2f, 1.3f}) {
    label->Transform().SetLocalScale(glm::vec3(scale));
    ui.host.Frames(1);
    EXPECT_EQ(label->DrawnTexture(), made) << "at scale " << scale;
    const Lit drawn = FindPixels(IsDrawn);
    EXPECT_GT(drawn.maxX - drawn.minX, width) << "drawn larger at scale " << scale;
    width = drawn.maxX - drawn.minX;
  }
  ui.host.Frames(1);  // 1.3 a second frame: made again at that size
  const std::shared_ptr<Texture> larger = label->DrawnTexture();
  EXPECT_NE(larger, made);
  EXPECT_GT(larger->Height(), made->Height());
  ui.host.Frames(2);
  EXPECT_EQ(label->DrawnTexture(), larger);

  label->Transform().SetLocalScale(glm::vec3(1.0f));
  ui.host.Frames(1);
  EXPECT_EQ(label->DrawnTexture(), made) << "back at its size, the texture made for it";
  const Image back = Renderer::Current()->Target().ReadPixels();
  EXPECT_TRUE(back.rgba == atRest.rgba) << "at rest again, pixel for pixel as before the pop";
}

// Anything but the size (text, colours, alignment) makes the texture again at once, even mid-pop.
TEST_F(LabelTest, ChangesOtherThanTheSizeRemakeTheTextureAtOnceWhileTheSizeChanges) {
  struct Case {
    const char* name;
    std::function<void(Label&)> change;
  };
  for (const Case& c : {Case{"text", [](Label& l) { l.SetText("100"); }},
                        Case{"colour", [](Label& l) { l.color = Color::Red(); }},
                        Case{"alignment", [](Label& l) { l.alignment = UIAlignment::UpperLeft; }}}) {
    SCOPED_TRACE(c.name);
    Label* label = MakeLabel("90", {300, 200}, 40);
    ui.host.Frames(1);
    label->Transform().SetLocalScale(glm::vec3(1.2f));
    ui.host.Frames(1);
    const std::shared_ptr<Texture> scaled = label->DrawnTexture();
    label->Transform().SetLocalScale(glm::vec3(1.4f));
    c.change(*label);
    ui.host.Frames(1);
    EXPECT_NE(label->DrawnTexture(), scaled);
    EXPECT_EQ(label->DrawnTexture(), label->TextTexture(1.4f * 0.5f)) << "made at the size it shows";
    GameObject::Destroy(&label->GameObject());
  }
}

// Sizes and texts far beyond reason give a texture within the limits, not a request for gigabytes.
TEST_F(LabelTest, HugeSizesAndTextsStayWithinTheLimits) {
  struct Case {
    const char* name;
    float fontSize;
    float pixelsPerUnit;  // a camera of orthographic size 0 makes this huge
    std::size_t textLength;
  };
  for (const Case& c : {Case{"font size 100000", 100000.0f, 0.5f, 20}, Case{"tiny camera", 36.0f, 4.8e6f, 20},
                        Case{"infinite scale", 36.0f, 1e38f, 20}, Case{"50 MB of text", 36.0f, 0.5f, 50u << 20}}) {
    SCOPED_TRACE(c.name);
    std::string text(c.textLength, ' ');
    for (std::size_t i = 0; i < c.textLength; ++i) text[i] = "ab cd\xc3\xa9 "[i % 8];  // words and two-byte letters
    Label* label = MakeLabel(text, {300, 400}, c.fontSize);
    const std::shared_ptr<Texture> texture = label->TextTexture(c.pixelsPerUnit);
    ASSERT_TRUE(texture);
    EXPECT_LE(texture->Width(), kMaxTextImageSide);
    EXPECT_LE(texture->Height(), kMaxTextImageSide);
    GameObject::Destroy(&label->GameObject());
  }
}

// A label's own font file, found under assets/, is the one it draws with.
TEST_F(LabelTest, ALabelMayNameItsOwnFontUnderTheAssetsFolder) {
  auto make = [&](const std::string& font) {
    GameObject* box = ui.Box("Label", {0, 0}, {800, 200});
    box->SetActive(false);
    Label* label = box->AddComponent<Label>();
    label->SetText("Paused");
    label->fontSize = 60;
    label->font = font;
    box->SetActive(true);  // the font is looked up when the label is created
    return label;
  };
  const std::shared_ptr<Texture> plain = make("")->TextTexture(1.0f);
  const std::shared_ptr<Texture> bold = make("fonts/DejaVuSans-Bold.ttf")->TextTexture(1.0f);
  ASSERT_TRUE(plain && bold);
  EXPECT_GT(bold->Width(), plain->Width()) << "the bold face is wider";
  EXPECT_EQ(ui.host.log().Count(LogLevel::Warning), 0);

  const std::shared_ptr<Texture> outside = make("../fonts/Elsewhere.ttf")->TextTexture(1.0f);
  EXPECT_TRUE(ui.host.log().Contains(LogLevel::Warning, "is not inside the assets folder"));
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->Width(), plain->Width()) << "it keeps the project's font";
}

}  // namespace
}  // namespace Engine
