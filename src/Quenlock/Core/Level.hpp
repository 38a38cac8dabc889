#pragma once
// At the root of a level template: sizes the level's bricks to its layout when
// it is made, sets the scene up for its level (sky, picture, the picture's hit
// effect, how many power-ups the picture may release) on its first frame and
// announces "LevelIsReady" on the named game-event bus.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Color.hpp"
#include "Engine/Data/Asset.hpp"
#include "Engine/Data/TemplateRef.hpp"
#include "Engine/Render/Material.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::DestructibleSystem {
class DestructibleObject;
}

namespace Engine {
class GameObject;
}

namespace Quenlock::Core {

class Level : public Engine::Component {
 public:
  static constexpr const char* ReadyEvent = "LevelIsReady";

  Engine::AssetRef<Engine::Material> skyboxMaterial;  // may be empty
  Engine::TemplateRef dieObjectTemplate;              // the effect where the picture is hit
  Engine::Ref<DestructibleSystem::DestructibleObject> destructibleObject;
  Engine::Color mainColor = Engine::Color::White();
  // World units every brick of the level measures (its collider, and its look
  // with it), so a layout's rows span the field; 0 keeps the templates' own.
  glm::vec2 brickSize{0.0f, 0.0f};
  // The most power-ups the picture's pixel changes release in this level; -1: no limit.
  int maxPicturePowerUps = -1;

  const Engine::TemplateRef& DieObjectTemplate() const { return dieObjectTemplate; }
  DestructibleSystem::DestructibleObject* DestructibleObject() const { return destructibleObject.Get(); }
  Engine::Color MainColor() const { return mainColor; }

  // The scale that gives a brick of this level (a child with a brick and a box
  // collider) its brickSize, whatever scale it had; (1, 1, 1) for anything else.
  glm::vec3 BrickScale(const Engine::GameObject& child) const;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Quenlock::Core
