/*
 * Mirrors a saved on/off value onto another object's active state. Enabling subscribes to the
 * value and then shows its present state, so the object is right before any change arrives;
 * disabling only unsubscribes and leaves the object as it is.
 */
#include "Tessel/Modules/CreativeSystem/CreativePointerSwitch.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::CreativeSystem::CreativePointerSwitch,
                          "Tessel.Modules.CreativeSystem.CreativePointerSwitch", 0)

namespace Tessel::Modules::CreativeSystem {

void CreativePointerSwitch::Describe(Engine::Fields& fields) {
  fields.Field("saveValue", saveValue);
  fields.Field("pointerObject", pointerObject);
}

void CreativePointerSwitch::OnEnable() {
  // With no setting assigned the pointer is hidden.
  if (!saveValue) return Show(false);
  saveValue->OnValueChanged.Add(this, &CreativePointerSwitch::Show);
  Show(saveValue->CurrentValue());
}

void CreativePointerSwitch::OnDisable() {
  if (saveValue) saveValue->OnValueChanged.Remove(this, &CreativePointerSwitch::Show);
}

void CreativePointerSwitch::Show(bool on) {
  // Acts only on a difference, so a repeated value does not call SetActive again.
  if (Engine::GameObject* object = pointerObject.Get(); object && object->ActiveSelf() != on) object->SetActive(on);
}

}  // namespace Tessel::Modules::CreativeSystem
