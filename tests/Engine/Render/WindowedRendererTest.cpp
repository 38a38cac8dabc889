// The window path, on SDL's dummy video driver (the test environment sets it;
// elsewhere these tests are skipped so they never open a real window).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "Engine/Input/Screen.hpp"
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
};

TEST_F(WindowedRenderer, OpensAPortraitWindowThatTheScreenFollows) {
  TestHost host(Windowed());
  Renderer& renderer = *Renderer::Current();
  EXPECT_FALSE(renderer.IsOffscreen());
  EXPECT_EQ(renderer.Width(), Renderer::DefaultWidth);
  EXPECT_EQ(renderer.Height(), Renderer::DefaultHeight);
  renderer.SetWindowTitle("Test");
  renderer.Resize(300, 500);
  host.Frames(1);
  EXPECT_EQ(renderer.Width(), 300);
  EXPECT_EQ(Screen::Size(), glm::vec2(300, 500));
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
