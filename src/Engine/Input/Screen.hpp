#pragma once
// The size of the screen in pixels, for turning window and touch coordinates
// into screen positions (pixels, y up from the bottom-left). The renderer keeps
// it up to date; until it does, the portrait default 540 x 960 holds.
#include <glm/vec2.hpp>

namespace Engine {

class Screen {
 public:
  static constexpr int DefaultWidth = 540;
  static constexpr int DefaultHeight = 960;

  static int Width();
  static int Height();
  static glm::vec2 Size();
  // Sizes below one pixel are raised to one, so conversions never divide by zero.
  static void SetSize(int width, int height);
};

}  // namespace Engine
