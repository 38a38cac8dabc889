/*
 * Lets a test get a live destructible sprite from one call: MakeSprite turns the settings in a
 * SpriteSetup into an object with a filled picture and gives it to the host's runtime.
 */
#pragma once
// A test runtime with destructible sprites made in code.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Pixels/StampShape.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "TestHost.hpp"

namespace Engine::Testing {

// The defaults give 100 pixels at 100 pixels a unit, so an unscaled sprite is one world unit on
// each side.
struct SpriteSetup {
  std::string name = "Picture";
  glm::ivec2 pixels{100, 100};
  Color fill = Color::White();
  float pixelsPerUnit = 100.0f;
  int layer = 0;
  glm::vec3 position{0.0f};
  glm::vec3 degrees{0.0f};
  glm::vec3 scale{1.0f};
  int cellPixels = 32;
  int blockPixels = 4;
};

// Builds the sprite's object detached, then adopts it (under parent when given).
inline DestructibleSprite& MakeSprite(TestHost& host, const SpriteSetup& setup, GameObject* parent = nullptr) {
  auto object = std::make_unique<GameObject>(setup.name);
  object->SetLayer(setup.layer);
  object->Transform().SetLocalPosition(setup.position);
  object->Transform().SetLocalEulerAngles(setup.degrees);
  object->Transform().SetLocalScale(setup.scale);
  auto* sprite = object->AddComponent<DestructibleSprite>();
  sprite->pixelsPerUnit = setup.pixelsPerUnit;
  sprite->cellPixels = setup.cellPixels;
  sprite->blockPixels = setup.blockPixels;
  sprite->SetPicture(PixelPicture(setup.pixels.x, setup.pixels.y, setup.fill));
  // Ownership passes to the runtime here, so the returned reference is good only while the object
  // lives there.
  host.runtime().Adopt(std::move(object), parent);
  return *sprite;
}

}  // namespace Engine::Testing
