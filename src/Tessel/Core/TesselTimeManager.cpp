#include "Tessel/Core/TesselTimeManager.hpp"

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Core::TesselTimeManager, "Tessel.Core.TesselTimeManager", 0)

namespace Tessel::Core {

namespace {
Engine::Ref<TesselTimeManager>& Current() {
  static Engine::Ref<TesselTimeManager> instance;
  return instance;
}
}  // namespace

TesselTimeManager* TesselTimeManager::Instance() { return Current().Get(); }

void TesselTimeManager::Setup(TesselManager&) { Current() = this; }

void TesselTimeManager::SetTimeScale(float newTimeScale) { Engine::Time::SetTimeScale(newTimeScale); }

}  // namespace Tessel::Core
