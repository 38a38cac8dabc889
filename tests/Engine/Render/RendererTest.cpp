/*
 * Checks the renderer from outside: a test registers a drawer or places a sprite, lets the host
 * run a frame, then reads single pixels back from the offscreen target. Drawers stay registered
 * through the DrawerHandle they return, so a test keeps that handle in a local until its frames
 * are done. World drawers share the camera's view with the sprites, while overlays come later and
 * work in pixels. The texture tests build their own TestHost instead of using the scene fixture,
 * because the assets folder has to be in the options before the host exists.
 */
#include "Engine/Render/Renderer.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "Engine/Core/ImageFileSize.hpp"
#include "Engine/Render/Screenshot.hpp"
#include "Engine/Scene/Transform.hpp"
#include "QuietConsole.hpp"
#include "RenderScene.hpp"
#include "TempFolder.hpp"

namespace {

using namespace Engine;
using Engine::Testing::ColorNear;
using Engine::Testing::SolidTexture;
using Engine::Testing::TempFolder;
using Engine::Testing::TestHost;

class RendererTest : public Engine::Testing::RenderScene {};

TEST(RendererSystem, EveryRuntimeHasAnOffscreenSoftwareRendererWhenHeadless) {
  // The current renderer belongs to a living host, so this also fails if something run earlier in
  // the process left a host behind.
  EXPECT_EQ(Renderer::Current(), nullptr);
  TestHost host;
  Renderer* renderer = Renderer::Current();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer, host.runtime().System<Renderer>());
  EXPECT_TRUE(renderer->IsOffscreen());
  EXPECT_TRUE(renderer->IsSoftware());
  // The default size of a host; the scene fixture works at 100 x 200 instead.
  EXPECT_EQ(renderer->Width(), 540);
  EXPECT_EQ(renderer->Height(), 960);
}

TEST_F(RendererTest, WorldDrawersTakeTheirPlaceAmongSpritesBySortingOrder) {
  Sprite("Red", Color::Red(), {0.0f, 0.0f}, 1);
  auto fill = [](RenderTarget& target) {
    Quad quad;  // one world unit at the origin, through the camera's view
    quad.color = Color::Blue();
    target.DrawQuad(quad);
  };
  // Both squares cover pixels 40..60 by 90..110, so the centre pixel shows whichever was drawn
  // last. At order 1 the drawer ties with the sprite and comes after it: blue.
  DrawerHandle below = renderer().AddWorldDrawer(1, fill);  // ties: sprites first
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Blue()));
  // Order 0 is now below the sprite's 1, so red covers the blue. The change reaches the next frame
  // through the same handle, without registering again.
  below.SetOrder(0);
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Red()));
  EXPECT_TRUE(below.IsRegistered());
}

TEST_F(RendererTest, OverlaysDrawInScreenPixelsAfterTheWorldInTheirOrder) {
  // Order 100 is far above both overlay orders, yet the sprite must still end up beneath them: the
  // two kinds of order are not compared with each other.
  Sprite("Red", Color::Red(), {0.0f, 0.0f}, 100);
  std::vector<int> calls;
  // Registered first but with the higher order, so the expected call sequence -5, 5 can come only
  // from sorting, not from registration.
  DrawerHandle top = renderer().AddOverlayDrawer(5, [&](RenderTarget& target) {
    calls.push_back(5);
    // Covers x 0..54 and y 0..104, which makes (54, 104) its last pixel. (56, 100) lies past it
    // but still on the red sprite, so blue there shows the lower overlay covering the world.
    target.FillRect({0, 0, 55, 105}, Color::Green());
  });
  DrawerHandle under = renderer().AddOverlayDrawer(-5, [&](RenderTarget& target) {
    calls.push_back(-5);
    // An identity view means coordinates pass through unchanged, with no trace of the camera's
    // view left from the world pass.
    EXPECT_EQ(target.View(), glm::mat4(1.0f));
    target.FillRect({0, 0, 100, 200}, Color::Blue());
  });
  host.Frames(1);
  EXPECT_EQ(calls, (std::vector<int>{-5, 5}));
  EXPECT_TRUE(ColorNear(Pixel(54, 104), Color::Green()));
  EXPECT_TRUE(ColorNear(Pixel(56, 100), Color::Blue()));
}

TEST_F(RendererTest, AHandleUnregistersWhenResetMovedFromOrDestroyed) {
  int calls = 0;
  DrawerHandle first = renderer().AddOverlayDrawer(0, [&](RenderTarget&) { ++calls; });
  DrawerHandle moved = std::move(first);
  // Reads the moved-from handle on purpose: it must report itself empty, while the registration
  // lives on in the new handle and is called once, not twice.
  EXPECT_FALSE(first.IsRegistered());
  host.Frames(1);
  EXPECT_EQ(calls, 1);
  moved.Reset();
  host.Frames(1);
  EXPECT_EQ(calls, 1);
  {
    // The handle dies at the closing brace, before the next frame, so its drawer never runs and
    // the count stays at 1.
    DrawerHandle scoped = renderer().AddOverlayDrawer(0, [&](RenderTarget&) { ++calls; });
  }
  host.Frames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(RendererTest, ADrawerRemovedDuringTheFrameIsNotCalledAfterwards) {
  int later = 0;
  // Declared before the first handle because that drawer's lambda captures it by reference; it is
  // filled in below, before a frame runs the lambda.
  DrawerHandle second;
  // Order 0 runs before order 1, so the second drawer is removed while the same frame is still
  // going through its list. Its callback must be skipped at once, not from the next frame on.
  DrawerHandle first = renderer().AddOverlayDrawer(0, [&](RenderTarget&) { second.Reset(); });
  second = renderer().AddOverlayDrawer(1, [&](RenderTarget&) { ++later; });
  host.Frames(1);
  EXPECT_EQ(later, 0);
}

TEST(DrawerHandle, OutlivesItsRenderer) {
  DrawerHandle handle;
  {
    TestHost host;
    handle = Renderer::Current()->AddOverlayDrawer(0, [](RenderTarget&) {});
    EXPECT_TRUE(handle.IsRegistered());
  }
  EXPECT_FALSE(handle.IsRegistered());
  // Neither call may reach for the renderer that went away with the host; on a handle that is no
  // longer registered both do nothing.
  handle.SetOrder(3);
  handle.Reset();
}

TEST_F(RendererTest, ClipsIntersectAndPopRestores) {
  DrawerHandle drawer = renderer().AddOverlayDrawer(0, [](RenderTarget& target) {
    target.PushClip({10, 10, 40, 40});
    target.PushClip({30, 30, 40, 40});  // together: 30..50
    target.FillRect({0, 0, 100, 200}, Color::Red());
    // The three clips together are empty. An empty clip must block drawing entirely and not be
    // taken for no clip at all, or blue would replace the red.
    target.PushClip({80, 80, 5, 5});  // nothing in common: nothing drawn
    target.FillRect({0, 0, 100, 200}, Color::Blue());
    target.PopClip();
    target.PopClip();
    // Two pops leave the first clip, 10..50, so this fill of 0..20 shows in 10..20: green at (15,
    // 15), black at (5, 5). (25, 25) stays black because red was held to 30..50 and green stops at
    // 20.
    target.FillRect({0, 0, 20, 20}, Color::Green());  // clipped to 10..50
    target.PopClip();
    target.PopClip();  // one too many does nothing
  });
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(40, 40), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(25, 25), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(55, 55), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(82, 82), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(15, 15), Color::Green()));
  EXPECT_TRUE(ColorNear(Pixel(5, 5), Color::Black()));
}

TEST_F(RendererTest, GeometryAndTexturesDrawInScreenPixels) {
  auto red = SolidTexture(4, 4, Color::Red());
  DrawerHandle drawer = renderer().AddOverlayDrawer(0, [&](RenderTarget& target) {
    // Without indices the vertices are taken three at a time. The long side runs along x + y = 40:
    // (5, 5) adds up to 10 and is inside, (35, 35) to 70 and is outside.
    const Vertex triangle[] = {{{0, 0}, Color::Green()}, {{40, 0}, Color::Green()}, {{0, 40}, Color::Green()}};
    target.DrawGeometry(nullptr, triangle);
    // The rectangles span y 150..180 and 100..130, so (75, 140) falls in the gap between them.
    target.DrawTexture(*red, {60, 150, 30, 30}, Color::White());
    target.DrawTexture(*red, {60, 100, 30, 30}, Color::Blue());  // a tint that takes the red away
  });
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(5, 5), Color::Green()));
  EXPECT_TRUE(ColorNear(Pixel(35, 35), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(75, 165), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(75, 115), Color::Black()));
  EXPECT_TRUE(ColorNear(Pixel(75, 140), Color::Black()));
}

TEST_F(RendererTest, ATextureMayGoWhileItsGeometryWaitsInTheBatch) {
  DrawerHandle drawer = renderer().AddOverlayDrawer(0, [](RenderTarget& target) {
    auto red = SolidTexture(2, 2, Color::Red());
    // Texture v runs down from the top row, so the corners at the lower y take v = 1.
    const Vertex square[] = {{{10, 10}, Color::White(), {0, 1}}, {{30, 10}, Color::White(), {1, 1}},
                             {{30, 30}, Color::White(), {1, 0}}, {{10, 30}, Color::White(), {0, 0}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    // Only a raw pointer is passed, and the texture's last owner goes when the lambda returns.
    // Drawing has to be finished with the texture, or hold what it needs of it, by then.
    target.DrawGeometry(red.get(), square, indices);
  });  // the texture is gone before the batch is sent
  EXPECT_TRUE(ColorNear(Draw(20, 20), Color::Red()));
}

TEST_F(RendererTest, ResizeMakesANewSurfaceOfThatSize) {
  renderer().Resize(64, 32);
  EXPECT_EQ(target().Width(), 64);
  EXPECT_EQ(target().Height(), 32);
  // The background fills the whole surface, so its far corner (63, 31) proves that the drawn area
  // grew or shrank with the target.
  camera->backgroundColor = Color::Green();
  EXPECT_TRUE(ColorNear(Draw(63, 31), Color::Green()));
  EXPECT_EQ(target().ReadPixels().width, 64);
  // x = 64 is one past the last column. Reading outside the target gives the clear colour, which
  // differs from the opaque green background.
  EXPECT_EQ(Pixel(64, 0), Color::Clear());
}

TEST_F(RendererTest, AScreenshotIsAReadablePngOfTheLastFrame) {
  TempFolder folder;
  Sprite("Red", Color::Red(), {1.0f, 2.0f});
  host.Frames(1);
  const std::string path = folder.File("shot.png");
  ASSERT_TRUE(Screenshot::Save(path));
  const std::optional<Image> image = Image::LoadPng(path);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, Width);
  EXPECT_EQ(image->height, Height);
  // The sprite's centre is pixel (70, 140) counted from the bottom, which is row 200 - 1 - 140 =
  // 59 of the image.
  EXPECT_TRUE(ColorNear(image->At(70, Height - 1 - 140), Color::Red()));  // rows top first
  EXPECT_TRUE(ColorNear(image->At(5, 5), Color::Black()));
  EXPECT_EQ(image->At(-1, 0), Color::Clear());
}

TEST_F(RendererTest, AScreenshotThatCannotBeWrittenSaysSo) {
  EXPECT_FALSE(Screenshot::Save("/nonexistent-folder/shot.png"));
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "Cannot write /nonexistent-folder/shot.png"));
  // An image without any pixels is refused as well, whatever the path.
  EXPECT_FALSE(Image{}.SavePng("/tmp/empty.png"));
  EXPECT_FALSE(Image::LoadPng("/nonexistent-folder/shot.png").has_value());
}

TEST(Screenshot, NeedsARenderer) {
  Engine::LogCapture log;
  const Testing::QuietConsole quiet;
  EXPECT_FALSE(Screenshot::Save("/tmp/never.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No renderer"));
}

TEST(RendererTextures, LoadPngsUnderTheAssetsFolderOnceAndRefuseOthers) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "sprites");
  Image red{2, 3, {}};
  // Six texels for 2 x 3, four bytes each.
  for (int i = 0; i < 6; ++i) red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});
  ASSERT_TRUE(red.SavePng(folder.File("sprites/red.png")));
  TempFolder outside;
  ASSERT_TRUE(red.SavePng(outside.File("red.png")));
  // The link sits inside the assets folder but its target does not. Comparing the path's text
  // alone would let it through, so the check has to follow links.
  std::filesystem::create_symlink(outside.Path() / "red.png", folder.Path() / "sprites/linked.png");
  RuntimeOptions options = TestHost::DefaultOptions();
  options.assetsDir = folder.Path().string();
  TestHost host(options);
  Renderer& renderer = *Renderer::Current();

  const std::shared_ptr<Texture> texture = renderer.LoadTexture("sprites/red.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 3);
  EXPECT_EQ(texture->Pixels()[0], 255);
  // Pointer equality: the second request must return the loaded texture and not a second copy. The
  // doubled slash below has to lead to that same entry.
  EXPECT_EQ(renderer.LoadTexture("sprites/red.png"), texture);
  EXPECT_EQ(renderer.LoadTexture("sprites//red.png"), texture);

  // "sprites/./red.png" would reach a real file and is still refused: a path with dot segments is
  // turned down whether or not it leads out.
  for (const char* bad : {"../red.png", "sprites/../../red.png", "sprites/./red.png", "/etc/passwd", "",
                          "sprites/linked.png"}) {
    EXPECT_EQ(renderer.LoadTexture(bad), nullptr) << bad;
    EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "is not inside the assets folder")) << bad;
    // Emptied so that the next path has to produce its own warning and cannot pass on this one's.
    host.log().Clear();
  }
  // A path that is allowed but has no file gets a different warning, which keeps the two failures
  // apart in the log.
  EXPECT_EQ(renderer.LoadTexture("sprites/missing.png"), nullptr);
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "Cannot load image"));
}

// Every copy of a template asks for its sprite again: a file that is not an
// image says so once, not once a copy.
TEST(RendererTextures, AnUnreadableImageWarnsOnce) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "sprites");
  // The temporary stream is destroyed at the end of this statement, so the text is on disk before
  // the host looks for it.
  std::ofstream(folder.File("sprites/text.png")) << "not a picture";
  RuntimeOptions options = TestHost::DefaultOptions();
  options.assetsDir = folder.Path().string();
  TestHost host(options);
  // A failed load has to be remembered by its path, or each of the 50 requests would read the file
  // and warn again.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Renderer::Current()->LoadTexture("sprites/text.png"), nullptr);
  EXPECT_EQ(host.log().Count(LogLevel::Warning), 1);
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "Cannot load image"));
}

TEST(RendererTextures, ASpriteLoadsItsImageWhenCreated) {
  TempFolder folder;
  Image blue{1, 1, {0, 0, 255, 255}};
  ASSERT_TRUE(blue.SavePng(folder.File("blue.png")));
  RuntimeOptions options = TestHost::DefaultOptions();
  options.assetsDir = folder.Path().string();
  TestHost host(options);
  auto object = std::make_unique<GameObject>("Blue");
  auto* sprite = object->AddComponent<SpriteRenderer>();
  // Set before the object is adopted, since the image must be there right afterwards, with no
  // frame run and no explicit load.
  sprite->sprite = "blue.png";
  sprite->pixelsPerUnit = 1.0f;
  host.runtime().Adopt(std::move(object));
  ASSERT_NE(sprite->GetTexture(), nullptr);
  EXPECT_EQ(sprite->LocalSize(), glm::vec2(1.0f));
  EXPECT_FALSE(sprite->LoadSprite("nothing.png"));
  EXPECT_EQ(sprite->sprite, "blue.png");  // a failed load keeps what it had
}

// A camera that shows next to nothing draws a sprite huge: it is scaled on the
// fly, not copied at its drawn size of millions of pixels a side.
TEST_F(RendererTest, ACameraOfNoSizeDrawsTheSpriteThatFillsIt) {
  Sprite("Red", Color::Red(), {0.0f, 0.0f});
  // The 200 pixels of height show twice the size: at 5 that is 20 pixels a unit, at 1e-30 it is
  // 1e32, far more than an int holds. Zero and a negative size must not divide by zero or turn the
  // sprite away.
  for (float size : {0.0f, -1.0f, 1e-30f}) {
    SCOPED_TRACE(size);
    camera->orthographicSize = size;
    EXPECT_TRUE(ColorNear(Draw(Width / 2, Height / 2), Color::Red()));
  }
}

// An image file larger than the limit on a side is refused by its header, before its pixels are read.
TEST(ImageFiles, ASideBeyondTheLimitIsRefusedWithItsSize) {
  TempFolder folder;
  const int side = Engine::kMaxImageSide + 1;
  // One strip too wide and one too tall, so that both sides are checked. Being one texel thin,
  // each takes about 32 KB.
  for (auto [width, height] : {std::pair{side, 1}, std::pair{1, side}}) {
    Image strip{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
    const std::string path = folder.File("strip.png");
    ASSERT_TRUE(strip.SavePng(path));
    // The limit is written out in the expected text, so changing the constant means changing this
    // line too.
    EXPECT_EQ(Engine::ImageFileSizeError(path), "the image is " + std::to_string(width) + " x " + std::to_string(height) +
                                              " pixels, more than 8192 on a side");
    EXPECT_FALSE(Image::LoadPng(path).has_value());
    const Testing::QuietConsole quiet;
    EXPECT_EQ(Texture::Load(path), nullptr);
  }
  // Exactly at the limit is still accepted; the first refused side is one more.
  Image fits{Engine::kMaxImageSide, 1, std::vector<std::uint8_t>(std::size_t(Engine::kMaxImageSide) * 4, 255)};
  ASSERT_TRUE(fits.SavePng(folder.File("fits.png")));
  EXPECT_EQ(Engine::ImageFileSizeError(folder.File("fits.png")), "");
}

}  // namespace

namespace {

// Plain-coloured triangles are filled straight into the offscreen frame: two
// half-transparent ones that share a diagonal blend every pixel of their
// rectangle exactly once, keep to the clip, and leave the rest alone; a
// triangle whose corners differ still shades from one to the next.
TEST_F(RendererTest, PlainColouredTrianglesBlendEachPixelOnceInsideTheClip) {
  DrawerHandle drawer = renderer().AddOverlayDrawer(0, [](RenderTarget& target) {
    const Color half(0.0f, 1.0f, 0.0f, 0.5f);
    // The square spans x 10..50 and the clip ends at 40, leaving 30 x 20 pixels.
    const Vertex square[] = {{{10, 10}, half}, {{50, 10}, half}, {{50, 30}, half}, {{10, 30}, half}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    target.PushClip({0, 0, 40, 200});
    target.DrawGeometry(nullptr, square, indices);
    target.PopClip();
    // Drawn after the clip is popped, since it reaches out to x = 90.
    const Vertex shaded[] = {{{10, 100}, Color::Red()}, {{90, 100}, Color::Blue()}, {{10, 180}, Color::Red()}};
    target.DrawGeometry(nullptr, shaded);
  });
  host.Frames(1);
  int blendedOnce = 0, other = 0;
  for (int y = 5; y < 35; ++y)
    for (int x = 5; x < 55; ++x) {
      const Color seen = Pixel(x, y);
      const bool inside = x >= 10 && x < 40 && y >= 10 && y < 30;
      // Half of 255 is about 128. A pixel blended twice would be near 191 and one missed would be
      // 0, so both kinds of fault lower the count.
      if (inside) blendedOnce += std::abs(seen.G8() - 128) <= 1;
      else other += seen.G8() != 0;
    }
  EXPECT_EQ(blendedOnce, 30 * 20) << "the diagonal is not blended twice";
  EXPECT_EQ(other, 0) << "nothing outside the rectangle or beyond the clip";
  // Blue grows with x as (x - 10) / 80: about 0.03 at x = 12, so red dominates there, and 0.75 at
  // x = 70.
  EXPECT_GT(Pixel(12, 110).r, 0.8f);
  EXPECT_GT(Pixel(70, 105).b, 0.4f) << "shaded towards the blue corner";
}

}  // namespace
