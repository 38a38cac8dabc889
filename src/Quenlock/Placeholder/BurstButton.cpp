/*
 * Ties the button's click to the particles while the component is enabled: OnDisable removes the
 * same object and method pair that OnEnable added, and either reference may be empty.
 */
#include "Quenlock/Placeholder/BurstButton.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BurstButton, "Quenlock.BurstButton", 0)

namespace Quenlock {

void BurstButton::Describe(Engine::Fields& fields) {
  fields.Field("button", button);
  fields.Field("particles", particles);
}

void BurstButton::OnEnable() {
  if (button) button->OnClick.Add(this, &BurstButton::Burst);
}

void BurstButton::OnDisable() {
  if (button) button->OnClick.Remove(this, &BurstButton::Burst);
}

void BurstButton::Burst() {
  if (particles) particles->Play();
}

}  // namespace Quenlock
