#include "Quenlock/Core/Level.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Events/GameEventBus.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Core::Level, "Quenlock.Core.Level", 0)

namespace Quenlock::Core {

void Level::Describe(Engine::Fields& fields) {
  fields.Field("skyboxMaterial", skyboxMaterial);
  fields.Field("dieObjectTemplate", dieObjectTemplate);
  fields.Field("destructibleObject", destructibleObject);
  fields.Field("mainColor", mainColor);
}

void Level::OnStart() {
  if (skyboxMaterial)
    if (Engine::Renderer* renderer = Engine::Renderer::Current()) renderer->SetSkyMaterial(skyboxMaterial.Get());
  if (auto* destructibleManager = DestructibleSystem::DestructibleManager::Instance())
    destructibleManager->RegisterMainDestructibleObject(destructibleObject.Get(), &dieObjectTemplate);
  Engine::GameEventBus::Trigger(ReadyEvent);
}

}  // namespace Quenlock::Core
