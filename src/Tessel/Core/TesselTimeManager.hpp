#pragma once
// The kit's one road to the runtime's time scale (pause, frozen dialogs).
// A module on the root object, so it lives for the whole run.
#include "Engine/Scene/Component.hpp"
#include "Tessel/Core/ISetup.hpp"

namespace Tessel::Core {

class TesselTimeManager : public Engine::Component, public ISetup {
 public:
  // Set by Setup; null before the kit has booted or once the module is gone.
  static TesselTimeManager* Instance();

  void Setup(TesselManager& tesselManager) override;
  // Changes the runtime's time scale at once.
  void SetTimeScale(float newTimeScale);
};

}  // namespace Tessel::Core
