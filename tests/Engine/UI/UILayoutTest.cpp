/*
 * Checks how canvas units become screen rectangles: the canvas scale, anchors and pivots,
 * transforms, the two layout groups, and the walk over a canvas tree. Most tests build boxes in a
 * scene, call UpdateLayout and then read screen bounds, so a change to a box shows only after
 * another UpdateLayout. The screen is 540 x 960 for a 1080 x 1920 canvas, so expected pixels are
 * half the canvas units, measured from the bottom left.
 */
#include "Engine/UI/UILayout.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/UI/GridLayoutGroup.hpp"
#include "Engine/UI/HorizontalLayoutGroup.hpp"
#include "Engine/UI/RectMask.hpp"
#include "Engine/UI/UIWalk.hpp"
#include "UITestScene.hpp"

namespace Engine {
namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A match of 0 takes the width ratio and 1 the height ratio. Between them the blend is geometric:
// ratios 1 and 0.5 at match 0.5 give the square root of 0.5, about 0.707, not 0.75. When both
// ratios agree, the match makes no difference.
TEST(UILayout, ScaleFactorMatchesWidthHeightOrBlend) {
  struct Case {
    glm::vec2 screen;
    float match;
    float expected;
  } cases[] = {
      {{540, 960}, 0.0f, 0.5f},   {{540, 960}, 1.0f, 0.5f},  {{1080, 960}, 0.0f, 1.0f},
      {{1080, 960}, 1.0f, 0.5f},  {{1080, 960}, 0.5f, 0.70710678f}, {{2160, 3840}, 0.3f, 2.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(UILayout::ScaleFactor(c.screen, {1080, 1920}, c.match), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST(UILayout, AnchorsPivotAndAnchoredPositionPlaceTheRectangleOnScreen) {
  Testing::UITestScene ui;
  // Bottom-left corner anchor, pivot at the box's own bottom-left, 100 units in.
  GameObject* corner = ui.Box("Corner", {100, 40}, {200, 80});
  corner->Rect()->anchorMin = corner->Rect()->anchorMax = {0, 0};
  // With anchor and pivot both at the bottom left, the position is the distance between those
  // corners: (100, 40) units is pixel (50, 20).
  corner->Rect()->pivot = {0, 0};
  // Stretched across the top quarter, inset by 10 units on each side.
  GameObject* band = ui.Box("Band", {0, 0}, {-20, -20});
  band->Rect()->anchorMin = {0, 0.75f};
  // With the anchors apart, the size is added to the span between them: 1080 x 480 units less 20
  // each way gives 1060 x 460.
  band->Rect()->anchorMax = {1, 1};
  // A child centred in the band, 50 units right of its centre.
  GameObject* inner = ui.Box("Inner", {50, 0}, {100, 100}, band);
  ui.events.UpdateLayout();

  EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 0.5f);
  const UIRect c = UILayout::ScreenBounds(*corner);
  ExpectNear(c.min, {50, 20});
  ExpectNear(c.max, {150, 60});
  ExpectNear(UILayout::Size(*band), {1060, 460});
  const UIRect b = UILayout::ScreenBounds(*band);
  ExpectNear(b.min, {5, 725});
  ExpectNear(b.max, {535, 955});
  // The band's centre is at (270, 840), and 50 units to the right add 25 px.
  ExpectNear(glm::vec2(inner->Transform().Position()), {295, 840});
}

TEST(UILayout, TransformScaleAndRotationApplyToHitsAndAnchoredPositionAtInvertsThePlacement) {
  Testing::UITestScene ui;
  GameObject* box = ui.Box("Box", {0, 0}, {200, 100});
  box->Transform().SetLocalScale({2, 2, 1});
  ui.events.UpdateLayout();
  // The box is 100 px wide unscaled, so without the scale a point 99 px from the centre would
  // miss.
  EXPECT_TRUE(UILayout::Contains(*box, {270 + 99, 480}));  // 100 px each side at scale 2
  EXPECT_FALSE(UILayout::Contains(*box, {270 + 101, 480}));

  box->Transform().SetLocalScale({1, 1, 1});
  box->Transform().SetLocalEulerAngles({0, 0, 90});
  ui.events.UpdateLayout();
  EXPECT_TRUE(UILayout::Contains(*box, {270, 480 + 45}));  // turned upright: 50 px up
  // Turned by 90 degrees, the box reaches only 25 px sideways, half its 50 px height.
  EXPECT_FALSE(UILayout::Contains(*box, {270 + 45, 480}));

  // Takes a screen point and gives the anchored position that puts the box there, so the next
  // layout must land on (100, 200) again.
  box->Rect()->anchoredPosition = UILayout::AnchoredPositionAt(*box, {100, 200});
  ui.events.UpdateLayout();
  ExpectNear(glm::vec2(box->Transform().Position()), {100, 200});
}

TEST(UILayout, HorizontalLayoutPlacesActiveChildrenWithSpacingAndPadding) {
  Testing::UITestScene ui;
  GameObject* row = ui.Box("Row", {0, 0}, {1000, 400});
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->spacing = 20;
  layout->paddingLeft = 30;
  layout->paddingTop = 10;
  // The layout group overwrites this far-off position.
  GameObject* a = ui.Box("A", {999, 999}, {100, 50}, row);
  GameObject* hidden = ui.Box("Hidden", {0, 0}, {300, 50}, row);
  hidden->SetActive(false);
  GameObject* b = ui.Box("B", {0, 0}, {200, 80}, row);
  ui.events.UpdateLayout();

  // Row's top-left on screen: (270 - 250, 480 + 100); children from there, y down.
  const UIRect ra = UILayout::ScreenBounds(*a), rb = UILayout::ScreenBounds(*b);
  ExpectNear({ra.min.x, ra.max.y}, {20 + 15, 580 - 5});
  // Padding 15, the width of A 50 and one gap of 10. The hidden child takes neither width nor a
  // gap.
  ExpectNear({rb.min.x, rb.max.y}, {20 + 15 + 50 + 10, 580 - 5});
  ExpectNear(rb.Size(), {100, 40});

  layout->childAlignment = UIAlignment::MiddleCenter;
  ui.events.UpdateLayout();
  // Row of 320 units in 970 inner units: 325 units of free space on the left.
  EXPECT_NEAR(UILayout::ScreenBounds(*a).min.x, 20 + 15 + 162.5f, 1e-3f);
  // The top padding of 10 units moves the middle of the inner area down by 5 units, or 2.5 px.
  EXPECT_NEAR(UILayout::ScreenBounds(*b).Center().y, 480 - 2.5f, 1e-3f);
}

TEST(UILayout, GridLayoutFillsRowsOfColumnsAndCentresEachChildInItsCell) {
  Testing::UITestScene ui;
  GameObject* grid = ui.Box("Grid", {0, 0}, {1000, 800});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  // With the spacing below, cells repeat every 220 units across and 140 down, which is 110 and 70
  // px.
  layout->cellSize = {200, 100};
  layout->spacing = {20, 40};
  layout->columns = 3;
  layout->paddingLeft = 10;
  layout->paddingTop = 30;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(ui.Box("Cell", {0, 0}, {200, 100}, grid));
  GameObject* small = ui.Box("Small", {0, 0}, {100, 50}, grid);
  // Inactive, so it takes no cell; the centring below would otherwise count six rows.
  ui.Box("Off", {0, 0}, {200, 100}, grid)->SetActive(false);
  ui.events.UpdateLayout();

  // Grid's top-left on screen: (270 - 250, 480 + 200); one unit is half a pixel.
  const auto topLeft = [](GameObject* o) {
    const UIRect r = UILayout::ScreenBounds(*o);
    return glm::vec2(r.min.x, r.max.y);
  };
  ExpectNear(topLeft(cells[0]), {20 + 5, 680 - 15});
  ExpectNear(topLeft(cells[2]), {20 + 5 + 2 * 110, 680 - 15});
  ExpectNear(topLeft(cells[3]), {20 + 5, 680 - 15 - 70});  // the fourth starts the second row
  // The fifth child is in the second column of the second row. It keeps its own smaller size, so
  // its centre is compared with the centre of the cell, 50 px and 25 px in.
  ExpectNear(UILayout::ScreenBounds(*small).Center(), {20 + 5 + 110 + 50, 680 - 15 - 70 - 25});

  layout->childAlignment = UIAlignment::MiddleCenter;
  layout->columns = 0;  // one column
  ui.events.UpdateLayout();
  // Five rows of 100 with 40 between: 660 units high in 770 inner units, 55 above.
  ExpectNear(topLeft(cells[0]), {20 + 5 + (990 - 200) / 4.0f, 680 - 15 - 27.5f});
}

TEST(UILayout, WalkVisitsInSiblingOrderSkippingInactiveAndCarriesGroupsAndClips) {
  Testing::UITestScene ui;
  GameObject* panel = ui.Box("Panel", {0, 0}, {400, 400});
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  panel->AddComponent<RectMask>();
  ui.Box("First", {0, 0}, {10, 10}, panel);
  ui.Box("Off", {0, 0}, {10, 10}, panel)->SetActive(false);
  GameObject* last = ui.Box("Last", {0, 0}, {10, 10}, panel);
  // Moves it ahead of First, so the visit order differs from the order of creation.
  last->SetAsFirstSibling();
  ui.events.UpdateLayout();

  std::vector<std::string> order;
  std::vector<float> alphas;
  std::vector<bool> clipped;
  WalkCanvas(*ui.canvasObject, [&](const UIElement& e) {
    order.push_back(e.object.Name());
    alphas.push_back(e.group.alpha);
    clipped.push_back(e.clipped);
  });
  EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Panel", "Last", "First"}));
  // A group fades its own object as well as those below it, so the panel already shows 0.5.
  EXPECT_EQ(alphas, (std::vector<float>{1.0f, 0.5f, 0.5f, 0.5f}));
  // A mask, unlike a group, leaves its own object alone: the panel is not clipped, only its
  // children are.
  EXPECT_EQ(clipped, (std::vector<bool>{false, false, true, true}));
}

}  // namespace
}  // namespace Engine
