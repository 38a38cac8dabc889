#include "Engine/Input/Screen.hpp"

#include <algorithm>

namespace Engine {
namespace {

struct ScreenSize {
  int width = Screen::DefaultWidth;
  int height = Screen::DefaultHeight;
};

ScreenSize& State() {
  static ScreenSize size;
  return size;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
glm::vec2 Screen::Size() { return {float(State().width), float(State().height)}; }

void Screen::SetSize(int width, int height) {
  State().width = std::max(width, 1);
  State().height = std::max(height, 1);
}

}  // namespace Engine
