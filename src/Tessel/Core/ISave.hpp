#pragma once

namespace Tessel::Core {

// A kit module that persists its state when the root manager saves (focus
// lost, quit). Writes only what changed since its last save.
class ISave {
 public:
  virtual ~ISave() = default;
  virtual void Save() = 0;
};

}  // namespace Tessel::Core
