#pragma once
// PNG screenshots of the running renderer's frame.
#include <string>

namespace Engine {

class Screenshot {
 public:
  // Offscreen: writes the last finished frame now. In a window: writes the
  // next frame before it is shown. False (and a warning) when there is no
  // renderer or the file cannot be written.
  static bool Save(const std::string& path);
};

}  // namespace Engine
