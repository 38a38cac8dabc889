#include "Engine/Render/Letterbox.hpp"

#include <gtest/gtest.h>

#include "Engine/Input/Screen.hpp"

namespace {

using Engine::Letterbox;
using Engine::Screen;

struct FitCase {
  int windowWidth, windowHeight;
  Letterbox expected;
};

TEST(Letterbox, FitsTheGamesShapeCentredWithBarsOnTheOtherSides) {
  const FitCase cases[] = {
      {540, 960, {0, 0, 540, 960}},      // the game's own shape: no bars
      {1080, 1920, {0, 0, 1080, 1920}},  // high-DPI drawable of the same window
      {800, 450, {273, 0, 253, 450}},    // landscape: bars left and right
      {540, 1200, {0, 120, 540, 960}},   // taller than the game: bars above and below
      {541, 960, {0, 0, 540, 960}},      // one spare pixel stays on the right
      {0, 0, {0, 0, 1, 1}},              // a minimised window still has a pixel
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(Letterbox::Fit(c.windowWidth, c.windowHeight, 540, 960), c.expected)
        << c.windowWidth << " x " << c.windowHeight;
}

// Window points reach the screen through the bars and the high-DPI scale.
TEST(Letterbox, WindowPointsBecomeScreenPixelsThroughTheBarsAndTheDisplayScale) {
  Screen::SetSize(506, 900);  // a 400 x 450 point window, 2 pixels a point: 800 x 900 drawable
  Screen::SetWindowPlacement({{400.0f, 450.0f}, {73.5f, 0.0f}, 2.0f});
  EXPECT_EQ(Screen::FromWindow({73.5f, 450.0f}), glm::vec2(0, 0));     // the game's lower-left corner
  EXPECT_EQ(Screen::FromWindow({200.0f, 0.0f}), glm::vec2(253, 900));  // top middle
  EXPECT_LT(Screen::FromWindow({10.0f, 200.0f}).x, 0.0f);              // on the left bar: off the screen
  EXPECT_EQ(Screen::FromWindowFraction({0.5f, 1.0f}), glm::vec2(253, 0));
  Screen::SetSize(540, 960);  // a plain size fills its window again
  EXPECT_EQ(Screen::FromWindow({100.0f, 60.0f}), glm::vec2(100, 900));
}

}  // namespace
