// The window path, on SDL's dummy video driver (the test environment sets it;
// elsewhere these tests are skipped so they never open a real window).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "Engine/Input/Screen.hpp"
#include "Engine/Render/RenderTargetImpl.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Render/Screenshot.hpp"
#include "RenderScene.hpp"
#include "TempFolder.hpp"

namespace {

using namespace Engine;
using Engine::Testing::TempFolder;
using Engine::Testing::TestHost;

class WindowedRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string_view(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  }
  static RuntimeOptions Windowed() {
    RuntimeOptions options = TestHost::DefaultOptions();
    options.headless = false;
    return options;
  }
  // A green frame drawn once in a landscape window of 800 x 450.
  static Renderer& GreenInALandscapeWindow(TestHost& host) {
    GameObject* eye = host.Create("Main Camera");
    eye->AddComponent<Camera>()->backgroundColor = Color::Green();
    Renderer& renderer = *Renderer::Current();
    renderer.Resize(800, 450);
    host.Frames(1);
    return renderer;
  }
};

TEST_F(WindowedRenderer, OpensAPortraitWindowThatTheScreenFollows) {
  TestHost host(Windowed());
  Renderer& renderer = *Renderer::Current();
  EXPECT_FALSE(renderer.IsOffscreen());
  EXPECT_EQ(renderer.Width(), Renderer::DefaultWidth);
  EXPECT_EQ(renderer.Height(), Renderer::DefaultHeight);
  renderer.SetWindowTitle("Test");
  renderer.Resize(270, 480);
  host.Frames(1);
  EXPECT_EQ(renderer.Width(), 270);
  EXPECT_EQ(Screen::Size(), glm::vec2(270, 480));
}

// A landscape window: the game keeps its shape between black bars, draws and
// reads in its own pixels, and window points map through the bars.
TEST_F(WindowedRenderer, AWindowOfAnotherShapeLetterboxesTheGame) {
  TestHost host(Windowed());
  Renderer& renderer = GreenInALandscapeWindow(host);
  EXPECT_EQ(Screen::Size(), glm::vec2(253, 450));
  EXPECT_EQ(renderer.Width(), 253);
  const Image frame = renderer.Target().ReadPixels();
  ASSERT_EQ(frame.width, 253);
  ASSERT_EQ(frame.height, 450);
  for (auto [x, y] : {std::pair{0, 0}, {252, 449}, {126, 225}})
    EXPECT_TRUE(Engine::Testing::ColorNear(frame.At(x, y), Color::Green())) << x << ", " << y;
  EXPECT_TRUE(Engine::Testing::ColorNear(renderer.Target().ReadPixel(0, 0), Color::Green()));
  EXPECT_TRUE(Engine::Testing::ColorNear(renderer.Target().ReadPixel(252, 449), Color::Green()));
  EXPECT_EQ(Screen::FromWindow({273.0f + 10.0f, 440.0f}), glm::vec2(10, 10));
  renderer.Resize(Renderer::DefaultWidth, Renderer::DefaultHeight);
  host.Frames(1);
  EXPECT_EQ(Screen::Size(), glm::vec2(540, 960));
  EXPECT_EQ(Screen::FromWindow({10.0f, 950.0f}), glm::vec2(10, 10));
}

// The dummy driver has no graphics card, like a virtual display: the frame is
// drawn as offscreen, into a surface the letterbox's size, and copied into the
// window's own pixels between black bars.
TEST_F(WindowedRenderer, WithoutAGraphicsCardTheFrameIsDrawnInASurfaceAndCopiedIntoTheWindow) {
  TestHost host(Windowed());
  Renderer& renderer = GreenInALandscapeWindow(host);
  RenderTarget::Impl& target = renderer.Target().Internal();
  EXPECT_TRUE(renderer.IsSoftware());
  ASSERT_NE(target.surface, nullptr);
  EXPECT_EQ(target.surface->w, 253);
  EXPECT_EQ(target.surface->h, 450);
  SDL_Surface* shown = SDL_GetWindowSurface(target.window.get());
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->w, 800);
  const auto shownAt = [&](int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const Uint8*>(shown->pixels) + std::size_t(y) * shown->pitch;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], shown->format, &r, &g, &b);
    return Color::FromBytes(r, g, b, 255);
  };
  struct Case {
    int x, y;
    Color expected;
  };
  for (const Case& c : {Case{10, 225, Color::Black()}, Case{272, 10, Color::Black()}, Case{273, 10, Color::Green()},
                        Case{400, 449, Color::Green()}, Case{525, 0, Color::Green()}, Case{526, 225, Color::Black()},
                        Case{799, 449, Color::Black()}})
    EXPECT_TRUE(Engine::Testing::ColorNear(shownAt(c.x, c.y), c.expected)) << c.x << ", " << c.y;
}

TEST_F(WindowedRenderer, AScreenshotIsTakenFromTheNextFrame) {
  TempFolder folder;
  const std::string next = folder.File("next.png"), last = folder.File("last.png");
  {
    TestHost host(Windowed());
    GameObject* eye = host.Create("Main Camera");
    eye->AddComponent<Camera>()->backgroundColor = Color::Green();
    ASSERT_TRUE(Screenshot::Save(next));
    EXPECT_FALSE(std::filesystem::exists(next));
    host.Frames(1);
    ASSERT_TRUE(std::filesystem::exists(next));
    ASSERT_TRUE(Screenshot::Save(last));
  }  // the runtime ends first: a last frame is drawn for it
  for (const std::string& path : {next, last}) {
    const std::optional<Image> image = Image::LoadPng(path);
    ASSERT_TRUE(image.has_value()) << path;
    EXPECT_TRUE(Engine::Testing::ColorNear(image->At(10, 10), Color::Green())) << path;
  }
}

}  // namespace
