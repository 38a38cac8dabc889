/*
 * Passes time scale requests to the runtime, and can be reached through Instance() only after the
 * root manager has run Setup.
 */
#include "Tessel/Core/TesselTimeManager.hpp"

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Core::TesselTimeManager, "Tessel.Core.TesselTimeManager", 0)

namespace Tessel::Core {

TesselTimeManager* TesselTimeManager::Instance() { return InstanceSlot<TesselTimeManager>::Get(); }

void TesselTimeManager::Setup(TesselManager&) { InstanceSlot<TesselTimeManager>::Set(this); }

// Nothing is remembered or clamped: the last caller's value stands.
void TesselTimeManager::SetTimeScale(float newTimeScale) { Engine::Time::SetTimeScale(newTimeScale); }

}  // namespace Tessel::Core
