// A frame that would draw the picture already there is not drawn again, and a
// frame that changes part of it draws only that part: the picture is the same
// as a frame drawn whole. Offscreen, as in a window that draws into a surface
// of its own (a virtual display, a machine without a graphics card).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Engine/Render/Image.hpp"
#include "RenderScene.hpp"

namespace Engine::Testing {
namespace {

class UnchangedFrame : public RenderScene {
 protected:
  UnchangedFrame() {
    renderer().SetSkipsUnchangedFrames(true);
    red = Sprite("Red", Color::Red(), {-1, 2});
    blue = Sprite("Blue", Color::Blue(), {1, -2}, 1);
    host.Frames(1);
  }
  // The picture of the state as it is, drawn whole.
  Image DrawnWhole() {
    renderer().SetSkipsUnchangedFrames(false);
    host.Frames(1);
    renderer().SetSkipsUnchangedFrames(true);
    return target().ReadPixels();
  }
  long long Drawn() const { return Renderer::Current()->FramesDrawn(); }

  SpriteRenderer* red = nullptr;
  SpriteRenderer* blue = nullptr;
};

TEST_F(UnchangedFrame, IsNeitherDrawnNorShownAgain) {
  const long long before = Drawn();
  const Image picture = target().ReadPixels();
  host.Frames(10);
  EXPECT_EQ(Drawn(), before);
  EXPECT_EQ(target().ReadPixels().rgba, picture.rgba);
}

TEST_F(UnchangedFrame, EachChangeDrawsTheFrameAndOnlyThePartThatChangedLooksAsDrawnWhole) {
  const struct {
    const char* change;
    std::function<void()> make;
  } cases[] = {
      {"a sprite moves over another", [this] { red->Transform().SetPosition({0.6f, -1.7f, 0}); }},
      {"a tint", [this] { blue->color = Color(0.2f, 0.9f, 0.4f, 0.5f); }},
      {"the pixels of a texture",
       [this] {
         const std::vector<std::uint8_t> green(4 * 4 * 4, 255);
         red->GetTexture()->UpdateRect(2, 2, 4, 4, green.data(), 16);
       }},
      {"a sprite hidden", [this] { blue->GameObject().SetActive(false); }},
      {"the sky", [this] { camera->backgroundColor = Color(1, 1, 0, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    c.make();
    const long long before = Drawn();
    host.Frames(1);
    EXPECT_EQ(Drawn(), before + 1);
    const Image part = target().ReadPixels();
    EXPECT_EQ(part.rgba, DrawnWhole().rgba);
  }
}

}  // namespace
}  // namespace Engine::Testing
