/*
 * Builds the small scene that the rendering tests share and compares the colours they read back.
 * The constructor can resize the renderer at once because the `host` member, made before the
 * constructor body runs, has already created it. Sprite then adds solid squares in front of the
 * camera made there.
 */
#include "RenderScene.hpp"

#include <cmath>
#include <vector>

namespace Engine::Testing {

::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance) {
  // Alpha counts like the other channels. The default tolerance of 2.5 / 255 lets two byte steps
  // pass and stops a third.
  const bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
  if (near) return ::testing::AssertionSuccess();
  auto bytes = [](Color c) {
    return "(" + std::to_string(c.R8()) + ", " + std::to_string(c.G8()) + ", " + std::to_string(c.B8()) + ", " +
           std::to_string(c.A8()) + ")";
  };
  return ::testing::AssertionFailure() << "colour " << bytes(actual) << ", expected " << bytes(expected);
}

std::shared_ptr<Texture> SolidTexture(int width, int height, Color color) {
  std::vector<std::uint8_t> pixels;
  // Rows follow each other without padding, which is why the row stride below is width * 4.
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {color.R8(), color.G8(), color.B8(), color.A8()});
  return std::make_shared<Texture>(width, height, pixels.data(), width * 4);
}

RenderScene::RenderScene() {
  renderer().Resize(Width, Height);
  GameObject* eye = host.Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->Transform().SetPosition({0.0f, 0.0f, -10.0f});
  camera = eye->AddComponent<Camera>();
  camera->orthographicSize = 5.0f;
  camera->backgroundColor = Color::Black();
}

SpriteRenderer* RenderScene::Sprite(const std::string& name, Color color, glm::vec2 at, int sortingOrder) {
  GameObject* object = host.Create(name);
  object->Transform().SetPosition({at, 0.0f});
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->SetTexture(SolidTexture(10, 10, color));
  // 10 texels at 10 per unit make one world unit, drawn 20 pixels wide.
  sprite->pixelsPerUnit = 10.0f;
  sprite->sortingOrder = sortingOrder;
  return sprite;
}

}  // namespace Engine::Testing
