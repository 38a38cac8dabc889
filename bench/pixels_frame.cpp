// A whole frame of play on the picture: 600 balls bounce in a walled field
// around it (balls pass through balls), and 60 stamps cut it that frame,
// with the physics step, the collider rebuilds and the texture update. As in
// play, each frame's hits jolt the picture away from the last of them and it
// settles back, so its bodies move with it. The same frame without stamps
// (and without jolts) shows what the physics alone costs. Drawn, the
// frame also sends the texture's changed part to the renderer (here the
// offscreen software one) and draws the picture over the 540 x 960 frame;
// not drawn, the texture still takes the changed rectangles every frame.
// Target: the drawn frame with 60 stamps under 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "Engine/Core/Time.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Physics/Contact2D.hpp"
#include "Engine/Render/Camera.hpp"
#include "pixels_scene.hpp"

namespace {

using namespace PixelBench;

constexpr int BallCount = 600;
constexpr float BallRadius = 0.15f;
constexpr float BallSpeed = 10.0f;
// The field is the picture with a margin of a few units all round.
constexpr float FieldHalf = PictureUnits / 2 + 3.0f;

// Moves its object back to the origin by a tenth of the way every sixtieth of a second.
struct SettlesBack : Engine::Component {
  void OnUpdate() override {
    const glm::vec3 at = Transform().LocalPosition();
    Transform().SetLocalPosition(at - at * std::clamp(Engine::Time::DeltaTime() * 10.0f, 0.0f, 1.0f));
  }
};

// Counts the ball's contacts with the picture.
struct PictureContacts : Engine::Component {
  long long* count = nullptr;
  void OnContact(const Engine::Contact2D& contact) override {
    if (contact.otherObject->Layer() == PictureLayer) ++*count;
  }
};

void AddWall(Engine::Runtime& runtime, glm::vec2 at, glm::vec2 size, const Engine::PhysicsMaterial2D& material) {
  auto wall = std::make_unique<Engine::GameObject>("Wall");
  wall->Transform().SetPosition({at, 0.0f});
  auto* collider = wall->AddComponent<Engine::BoxCollider2D>();
  collider->size = size;
  collider->material = const_cast<Engine::PhysicsMaterial2D*>(&material);
  runtime.Adopt(std::move(wall));
}

void AddBalls(Engine::Runtime& runtime, const Engine::PhysicsMaterial2D& material, long long& contacts) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> along(-FieldHalf + 0.5f, FieldHalf - 0.5f);
  std::uniform_real_distribution<float> margin(PictureUnits / 2 + 0.5f, FieldHalf - 0.5f);
  std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
  for (int i = 0; i < BallCount; ++i) {
    // Around the picture, on one of its four sides.
    const float a = along(random), m = margin(random) * (i % 2 ? 1.0f : -1.0f);
    const glm::vec2 at = i % 4 < 2 ? glm::vec2(a, m) : glm::vec2(m, a);
    auto ball = std::make_unique<Engine::GameObject>("Ball");
    ball->SetLayer(BallLayer);
    ball->Transform().SetPosition({at, 0.0f});
    auto* body = ball->AddComponent<Engine::Rigidbody2D>();
    body->bullet = true;
    auto* collider = ball->AddComponent<Engine::CircleCollider2D>();
    collider->radius = BallRadius;
    collider->material = const_cast<Engine::PhysicsMaterial2D*>(&material);
    ball->AddComponent<PictureContacts>()->count = &contacts;
    const float t = turn(random);
    runtime.Adopt(std::move(ball))->GetComponent<Engine::Rigidbody2D>()->SetVelocity(
        BallSpeed * glm::vec2(std::cos(t), std::sin(t)));
  }
}

// A camera that shows the whole field on the renderer's frame.
void AddCamera(Engine::Runtime& runtime) {
  auto eye = std::make_unique<Engine::GameObject>("Main Camera");
  eye->SetTag("MainCamera");
  eye->Transform().SetPosition({0.0f, 0.0f, -10.0f});
  eye->AddComponent<Engine::Camera>()->orthographicSize = FieldHalf * 960.0f / 540.0f;
  runtime.Adopt(std::move(eye));
}

void BM_FrameWith600Balls(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Engine::PhysicsMaterial2D bouncy;
  bouncy.friction = 0.0f;
  bouncy.bounciness = 1.0f;
  for (const glm::vec2 side : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
    const glm::vec2 size = side.x != 0 ? glm::vec2(1.0f, 2 * FieldHalf + 2) : glm::vec2(2 * FieldHalf + 2, 1.0f);
    AddWall(scene.Runtime(), side * (FieldHalf + 0.5f), size, bouncy);
  }
  long long contacts = 0;
  AddBalls(scene.Runtime(), bouncy, contacts);
  const bool drawn = state.range(3) != 0;
  if (drawn) AddCamera(scene.Runtime());
  scene.sprite->GameObject().AddComponent<SettlesBack>();
  for (int i = 0; i < 30; ++i) scene.Runtime().Frame();  // the balls spread and meet the picture
  contacts = 0;
  const int stampsPerFrame = static_cast<int>(state.range(2));
  long long frames = 0, changing = 0;
  for (auto _ : state) {
    if (scene.Spent()) {
      // A frame on the new picture outside the clock: its whole collider and texture are new.
      state.PauseTiming();
      scene.StartAgain();
      scene.Runtime().Frame();
      if (!drawn) scene.sprite->UpdateTexture();
      state.ResumeTiming();
    }
    for (int i = 0; i < stampsPerFrame; ++i) changing += scene.RandomCut();
    if (stampsPerFrame > 0 && glm::length(scene.lastCut) > 1e-5f)
      scene.sprite->Transform().SetLocalPosition({-0.2f * glm::normalize(scene.lastCut), 0.0f});
    scene.Runtime().Frame();
    if (!drawn) scene.sprite->UpdateTexture();
    ++frames;
  }
  state.counters["stamps/frame"] = stampsPerFrame;
  state.counters["changing/frame"] = double(changing) / double(frames);
  state.counters["ballContacts/frame"] = double(contacts) / double(frames);
  state.counters["boxes"] = scene.sprite->Collider().BoxCount();
  state.counters["drawn"] = drawn;
  state.counters["cellPixels"] = double(state.range(0));
  state.counters["blockPixels"] = double(state.range(1));
}

BENCHMARK(BM_FrameWith600Balls)
    ->ArgsProduct({{64, 128, 256}, {8, 16}, {0, 60}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
