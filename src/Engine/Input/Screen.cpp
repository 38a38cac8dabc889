/*
 * Holds one program-wide screen size and window placement, and maps window coordinates to screen
 * positions with them. FromWindowFraction scales a fraction to window points and goes on through
 * FromWindow, so both kinds of input share one mapping.
 */
#include "Engine/Input/Screen.hpp"

#include <algorithm>

namespace Engine {
namespace {

struct ScreenState {
  int width = Screen::DefaultWidth;
  int height = Screen::DefaultHeight;
  Screen::Placement placement;
  std::function<void()> refresh;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
glm::vec2 Screen::Size() { return {float(State().width), float(State().height)}; }

void Screen::SetSize(int width, int height) {
  State().width = std::max(width, 1);
  State().height = std::max(height, 1);
  // Replaces any placement set earlier, so a caller with bars or a pixel scale has to call
  // SetWindowPlacement after SetSize.
  State().placement = Placement{Size(), glm::vec2(0.0f), 1.0f};
}

const Screen::Placement& Screen::WindowPlacement() { return State().placement; }

void Screen::SetWindowPlacement(const Placement& placement) {
  State().placement = placement;
  State().placement.pixelsPerPoint = std::max(placement.pixelsPerPoint, 1e-3f);
}

void Screen::SetPlacementRefresh(std::function<void()> refresh) { State().refresh = std::move(refresh); }

void Screen::RefreshPlacement() {
  if (State().refresh) State().refresh();
}

glm::vec2 Screen::FromWindow(glm::vec2 point) {
  const Placement& p = State().placement;
  const glm::vec2 pixels = (point - p.origin) * p.pixelsPerPoint;
  // With origin (20, 0), scale 2 and height 1920, the point (100, 50) becomes pixels (160, 100)
  // and then the position (160, 1820).
  return {pixels.x, float(State().height) - pixels.y};
}

glm::vec2 Screen::FromWindowFraction(glm::vec2 fraction) {
  return FromWindow(fraction * State().placement.windowSize);
}

}  // namespace Engine
