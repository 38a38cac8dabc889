#pragma once
// The size of the screen in pixels, and where it sits in the window, for
// turning window and touch coordinates into screen positions (pixels, y up
// from the bottom-left). The renderer keeps both up to date; until it does,
// the portrait default 540 x 960 holds and fills a window of that size.
#include <functional>
#include <glm/vec2.hpp>

namespace Engine {

class Screen {
 public:
  static constexpr int DefaultWidth = 540;
  static constexpr int DefaultHeight = 960;

  // The game's screen inside a window: the window's size in window points
  // (what mouse events use), the screen's top-left corner in the window (in
  // points: a letterboxed window has bars around it) and the screen pixels
  // per window point (more than one on a high-DPI display).
  struct Placement {
    glm::vec2 windowSize{float(DefaultWidth), float(DefaultHeight)};
    glm::vec2 origin{0.0f};
    float pixelsPerPoint = 1.0f;
  };

  static int Width();
  static int Height();
  static glm::vec2 Size();
  // Sizes below one pixel are raised to one, so conversions never divide by zero.
  static void SetSize(int width, int height);

  static const Placement& WindowPlacement();
  // Also sets the window's size to the screen's: a window that the screen fills.
  static void SetWindowPlacement(const Placement& placement);

  // The renderer installs how to read the window's placement again; the
  // window's event queue asks for it as soon as the window changes size, so
  // the pointer events after a resize map through the new bars. Empty: none.
  static void SetPlacementRefresh(std::function<void()> refresh);
  static void RefreshPlacement();

  // A window point (y down from the top-left) as a screen position; points on
  // the bars fall outside 0..Size().
  static glm::vec2 FromWindow(glm::vec2 point);
  // A touch position, 0..1 across the whole window, y down.
  static glm::vec2 FromWindowFraction(glm::vec2 fraction);
};

}  // namespace Engine
