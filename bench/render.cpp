// Cost of drawing a level's frame offscreen with the software renderer at
// 540 x 960: 600 balls, 200 bricks and a 1024 x 1024 picture. Target: under
// 8 ms per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Render/Texture.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/Transform.hpp"

namespace {

using Engine::Color;

// A texture whose texels come from colourOf(x, y) as RGBA8.
template <typename F>
std::shared_ptr<Engine::Texture> MakeTexture(int width, int height, F colourOf) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(std::size_t(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Color c = colourOf(x, y);
      pixels.insert(pixels.end(), {c.R8(), c.G8(), c.B8(), c.A8()});
    }
  return std::make_shared<Engine::Texture>(width, height, pixels.data(), width * 4);
}

// A white disc with a soft edge.
std::shared_ptr<Engine::Texture> BallTexture() {
  return MakeTexture(48, 48, [](int x, int y) {
    const float d = std::hypot(float(x) - 23.5f, float(y) - 23.5f);
    return Color{1, 1, 1, std::clamp(24.0f - d, 0.0f, 1.0f)};
  });
}

std::shared_ptr<Engine::Texture> BrickTexture() {
  return MakeTexture(64, 32, [](int x, int y) {
    const bool edge = x < 2 || y < 2 || x > 61 || y > 29;
    return edge ? Color{0.6f, 0.6f, 0.6f, 1} : Color::White();
  });
}

std::shared_ptr<Engine::Texture> PictureTexture() {
  return MakeTexture(1024, 1024, [](int x, int y) {
    return Color{float(x) / 1023.0f, float(y) / 1023.0f, float((x ^ y) & 255) / 255.0f, 1};
  });
}

Engine::SpriteRenderer* AddSprite(const char* name, std::shared_ptr<Engine::Texture> texture, float pixelsPerUnit,
                                  glm::vec3 at, int sortingOrder) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  object->Transform().SetPosition(at);
  auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
  sprite->SetTexture(std::move(texture));
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->sortingOrder = sortingOrder;
  return sprite;
}

// A camera showing 10 x 5.6 world units (96 pixels a unit), the picture above
// the middle, 200 bricks in rows over it and 600 balls all over the field.
struct Level {
  std::vector<Engine::SpriteRenderer*> balls;

  explicit Level(bool roundBalls) {
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->Transform().SetPosition({0, 0, -10});
    eye->AddComponent<Engine::Camera>()->orthographicSize = 5.0f;
    AddSprite("Picture", PictureTexture(), 1024.0f / 5.0f, {0, 1.5f, 0}, 0);  // 5 units: 480 pixels
    const auto brick = BrickTexture();
    for (int i = 0; i < 200; ++i) {
      const glm::vec3 at{-2.5f + 0.5f * float(i % 11), -1.0f + 0.25f * float(i / 11), 0};
      AddSprite("Brick", brick, 128.0f, at, 1)->color = Color{0.9f, 0.3f, float(i % 7) / 7.0f, 1};  // 48 x 24 pixels
    }
    const auto ball = BallTexture();
    for (int i = 0; i < 600; ++i) {
      Engine::SpriteRenderer* sprite = AddSprite("Ball", ball, 192.0f, {0, 0, 0}, 2);  // 24 pixels
      sprite->rotationInvariant = roundBalls;
      balls.push_back(sprite);
    }
  }

  // Every ball moves and spins a little each frame, as in play.
  void MoveBalls(int frame) {
    for (std::size_t i = 0; i < balls.size(); ++i) {
      const float t = float(frame) * 0.01f + float(i) * 0.37f;
      Engine::Transform& transform = balls[i]->Transform();
      transform.SetPosition({2.6f * std::sin(t * 1.3f), 4.6f * std::cos(t * 0.7f), 0});
      transform.SetEulerAngles({0, 0, float(frame * 7 + int(i))});
    }
  }
};

void RenderLevel(benchmark::State& state, bool roundBalls) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::RuntimeOptions options;
  options.headless = true;
  Engine::Runtime runtime(options);
  Level level(roundBalls);
  Engine::Renderer* renderer = Engine::Renderer::Current();
  int frame = 0;
  level.MoveBalls(frame);
  runtime.Frame();  // uploads the textures once
  for (auto _ : state) {
    level.MoveBalls(++frame);
    runtime.Frame();
  }
  state.counters["software"] = renderer->IsSoftware() ? 1 : 0;
  state.counters["sprites"] = 801;
}

// Balls marked rotation-invariant: the game's case.
void BM_RenderLevelFrame(benchmark::State& state) { RenderLevel(state, true); }
BENCHMARK(BM_RenderLevelFrame)->Unit(benchmark::kMillisecond);

// The same with every ball drawn as a rotated textured quad, for comparison.
void BM_RenderLevelFrameRotatedBalls(benchmark::State& state) { RenderLevel(state, false); }
BENCHMARK(BM_RenderLevelFrameRotatedBalls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
