#include "Engine/Render/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int aspectWidth, int aspectHeight) {
  const int ww = std::max(windowWidth, 1), wh = std::max(windowHeight, 1);
  const double aspect = double(std::max(aspectWidth, 1)) / double(std::max(aspectHeight, 1));
  Letterbox box;
  if (double(ww) / double(wh) > aspect) {  // wider than the game: bars left and right
    box.h = wh;
    box.w = std::clamp(int(std::lround(wh * aspect)), 1, ww);
  } else {  // taller: bars above and below
    box.w = ww;
    box.h = std::clamp(int(std::lround(ww / aspect)), 1, wh);
  }
  box.x = (ww - box.w) / 2;
  box.y = (wh - box.h) / 2;
  return box;
}

}  // namespace Engine
