#pragma once
// The scene the pixel benchmarks share: a headless runtime without gravity and
// a 1024 x 1024 picture at 100 pixels a unit, stamped by 64-pixel discs at
// random places and angles. The picture starts again (a caller pauses the
// clock for that) once half of it is gone, so stamps land on a mostly whole
// picture.
#include <memory>
#include <random>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Physics/CircleCollider2D.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Pixels/StampShape.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace PixelBench {

constexpr int PictureSide = 1024;
constexpr float PixelsPerUnit = 100.0f;
constexpr float PictureUnits = PictureSide / PixelsPerUnit;
constexpr int StampPixels = 64;
constexpr float StampUnits = StampPixels / PixelsPerUnit;
constexpr int BallLayer = 1;
constexpr int PictureLayer = 2;

inline Engine::RuntimeOptions QuietHeadlessOptions() {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::RuntimeOptions options;
  options.headless = true;
  return options;
}

class Scene {
 public:
  Scene(int cellPixels, int blockPixels) : _runtime(QuietHeadlessOptions()) {
    Engine::ProjectSettings::Current().SetLayersCollide(BallLayer, BallLayer, false);
    _runtime.System<Engine::PhysicsWorld>()->SetGravity({0.0f, 0.0f});
    auto object = std::make_unique<Engine::GameObject>("Picture");
    object->SetLayer(PictureLayer);
    sprite = object->AddComponent<Engine::DestructibleSprite>();
    sprite->pixelsPerUnit = PixelsPerUnit;
    sprite->cellPixels = cellPixels;
    sprite->blockPixels = blockPixels;
    sprite->SetPicture(_fresh);
    _runtime.Adopt(std::move(object));
    shape.Prepare({StampPixels, StampPixels});
  }

  Engine::Runtime& Runtime() { return _runtime; }

  // One disc cut at a random place on the picture, at a random angle.
  bool RandomCut() {
    lastCut = {_place(_random), _place(_random)};
    return sprite->Stamp(Engine::PaintMode::Cut, lastCut, glm::vec2(StampUnits), _turn(_random), shape,
                         Engine::Color::White());
  }
  bool Spent() const { return sprite->AlphaRatio() < 0.5f; }
  void StartAgain() {
    sprite->SetPicture(_fresh);
    _runtime.FlushDestroys();  // the old cells
  }

  Engine::DestructibleSprite* sprite = nullptr;
  glm::vec2 lastCut{0.0f};
  const Engine::StampShape shape = Engine::StampShape::Disc(StampPixels);

 private:
  Engine::Runtime _runtime;
  const Engine::PixelPicture _fresh{PictureSide, PictureSide, Engine::Color::White()};
  std::mt19937 _random{42};
  std::uniform_real_distribution<float> _place{-PictureUnits / 2, PictureUnits / 2};
  std::uniform_real_distribution<float> _turn{-180.0f, 180.0f};
};

}  // namespace PixelBench
