/*
 * Prepares a level in two steps. When the level object is made, OnCreate scales the child bricks
 * through BrickScale; on start, OnStart hands the sky, picture and power-up settings to their
 * managers, then triggers ReadyEvent.
 */
#include "Quenlock/Core/Level.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Events/GameEventBus.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BricksSystem/BrickBase.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Quenlock/PowerUpSystem/PowerUpManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Core::Level, "Quenlock.Core.Level", 0)

namespace Quenlock::Core {

void Level::Describe(Engine::Fields& fields) {
  fields.Field("skyboxMaterial", skyboxMaterial);
  fields.Field("dieObjectTemplate", dieObjectTemplate);
  fields.Field("destructibleObject", destructibleObject);
  fields.Field("mainColor", mainColor);
  fields.Field("brickSize", brickSize, Engine::Range::Between(0, 9));
  fields.Field("picturePowerUpBalls", picturePowerUpBalls, Engine::Range::AtLeast(0));
}

// Each axis is worked out alone as wanted size over collider size, and stays 1 if either is not
// positive. A brickSize of (1.5, 0) on a 3 by 1 collider gives (0.5, 1, 1).
glm::vec3 Level::BrickScale(const Engine::GameObject& child) const {
  const auto* box = child.GetComponent<Engine::BoxCollider2D>();
  if (!box || !child.GetComponent<BricksSystem::BrickBase>()) return glm::vec3(1.0f);
  const auto axis = [](float wanted, float own) { return wanted > 0.0f && own > 0.0f ? wanted / own : 1.0f; };
  return {axis(brickSize.x, box->size.x), axis(brickSize.y, box->size.y), 1.0f};
}

// Before the bricks' colliders are made (they follow the scale they are made with).
void Level::OnCreate() {
  if (brickSize == glm::vec2(0.0f)) return;
  for (const auto& child : GameObject().Children())
    if (child->GetComponent<BricksSystem::BrickBase>()) child->Transform().SetLocalScale(BrickScale(*child));
}

void Level::OnStart() {
  if (skyboxMaterial)
    if (Engine::Renderer* renderer = Engine::Renderer::Current()) renderer->SetSkyMaterial(skyboxMaterial.Get());
  // The template goes over as the address of this component's own field, so that pointer is good
  // only while this Level exists.
  if (auto* destructibleManager = DestructibleSystem::DestructibleManager::Instance())
    destructibleManager->RegisterMainDestructibleObject(destructibleObject.Get(), &dieObjectTemplate);
  if (auto* powerUps = PowerUpSystem::PowerUpManager::Instance()) powerUps->SetPicturePowerUpBalls(picturePowerUpBalls);
  // Triggered last, so listeners find the setup above done; a missing manager skips its own step
  // but not the event.
  Engine::GameEventBus::Trigger(ReadyEvent);
}

}  // namespace Quenlock::Core
