#pragma once
// At the root of a level template: sets the scene up for its level (sky,
// picture, the picture's hit effect) on its first frame and announces
// "LevelIsReady" on the named game-event bus.
#include "Engine/Core/Color.hpp"
#include "Engine/Data/Asset.hpp"
#include "Engine/Data/TemplateRef.hpp"
#include "Engine/Render/Material.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::DestructibleSystem {
class DestructibleObject;
}

namespace Quenlock::Core {

class Level : public Engine::Component {
 public:
  static constexpr const char* ReadyEvent = "LevelIsReady";

  Engine::AssetRef<Engine::Material> skyboxMaterial;  // may be empty
  Engine::TemplateRef dieObjectTemplate;              // the effect where the picture is hit
  Engine::Ref<DestructibleSystem::DestructibleObject> destructibleObject;
  Engine::Color mainColor = Engine::Color::White();

  const Engine::TemplateRef& DieObjectTemplate() const { return dieObjectTemplate; }
  DestructibleSystem::DestructibleObject* DestructibleObject() const { return destructibleObject.Get(); }
  Engine::Color MainColor() const { return mainColor; }

  void Describe(Engine::Fields& fields) override;
  void OnStart() override;
};

}  // namespace Quenlock::Core
