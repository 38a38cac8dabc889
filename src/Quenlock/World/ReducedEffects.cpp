/*
 * Passes a saved boolean on to the current renderer, once when enabled and again on each change
 * until disabled.
 */
#include "Quenlock/World/ReducedEffects.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::World::ReducedEffects, "Quenlock.World.ReducedEffects", 0)

namespace Quenlock::World {

void ReducedEffects::Describe(Engine::Fields& fields) { fields.Field("saveValue", saveValue); }

void ReducedEffects::OnEnable() {
  if (!saveValue) return;
  saveValue->OnValueChanged.Add(this, &ReducedEffects::Apply);
  Apply(saveValue->CurrentValue());
}

void ReducedEffects::OnDisable() {
  // The renderer keeps the last value it was given; disabling does not reset it.
  if (saveValue) saveValue->OnValueChanged.Remove(this, &ReducedEffects::Apply);
}

void ReducedEffects::Apply(bool reduced) {
  // Without a current renderer the value is dropped.
  if (Engine::Renderer* renderer = Engine::Renderer::Current()) renderer->SetReducedEffects(reduced);
}

}  // namespace Quenlock::World
