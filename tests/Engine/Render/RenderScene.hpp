#pragma once
// Small scenes drawn offscreen for the rendering tests: a 100 x 200 target and
// a camera at (0, 0, -10) looking along +z with orthographicSize 5, so one
// world unit is 20 pixels and world (x, y) lands on pixel (50 + 20x, 100 + 20y).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Render/Camera.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Render/Texture.hpp"
#include "TestHost.hpp"

namespace Engine::Testing {

// Within two steps of 1/255 on every channel.
::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 2.5f / 255.0f);

// Names each case of a parameterised test after the case's `name` field.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// A texture of one colour.
std::shared_ptr<Texture> SolidTexture(int width, int height, Color color);

class RenderScene : public ::testing::Test {
 protected:
  static constexpr int Width = 100;
  static constexpr int Height = 200;
  static constexpr float PixelsPerUnit = 20.0f;

  RenderScene();

  Renderer& renderer() { return *Renderer::Current(); }
  RenderTarget& target() { return renderer().Target(); }
  // A square of 10 x 10 texels at 10 texels per unit: one world unit wide.
  SpriteRenderer* Sprite(const std::string& name, Color color, glm::vec2 at, int sortingOrder = 0);
  // Draws one frame and reads a pixel (y up from the bottom-left).
  Color Pixel(int x, int y) { return target().ReadPixel(x, y); }
  Color Draw(int x, int y) {
    host.Frames(1);
    return Pixel(x, y);
  }

  TestHost host;
  Camera* camera = nullptr;
};

}  // namespace Engine::Testing
