#pragma once

namespace Tessel::Core {

class TesselManager;

// A kit module under the root object, set up once by the root manager, in
// hierarchy order. Modules with a static Instance set it here, so none is
// reachable before the kit has booted.
class ISetup {
 public:
  virtual ~ISetup() = default;
  virtual void Setup(TesselManager& tesselManager) = 0;
};

}  // namespace Tessel::Core
