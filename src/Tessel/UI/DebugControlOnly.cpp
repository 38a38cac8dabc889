/*
 * Checks the switch once, at creation, and deactivates the object when it is off; later changes go
 * unnoticed here.
 */
#include "Tessel/UI/DebugControlOnly.hpp"

#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/TesselManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::DebugControlOnly, "Tessel.UI.DebugControlOnly", 0)

namespace Tessel::UI {

void DebugControlOnly::OnCreate() {
  if (!Core::TesselManager::DebugControl()) GameObject().SetActive(false);
}

}  // namespace Tessel::UI
