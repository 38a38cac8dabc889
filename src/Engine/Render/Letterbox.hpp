#pragma once
// Where the game's picture goes in a window of any shape: the largest
// rectangle of the game's aspect that fits, centred, with bars on the two
// other sides. Pixels, top-left origin (the window's own convention).
namespace Engine {

struct Letterbox {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Letterbox&) const = default;

  // The game is aspectWidth x aspectHeight in shape; sizes below one pixel count as one.
  static Letterbox Fit(int windowWidth, int windowHeight, int aspectWidth, int aspectHeight);
};

}  // namespace Engine
