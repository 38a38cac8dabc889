// Swiped pages: where a released strip settles, how it glides, pages made as
// items arrive, swipes that start on a slot, and the dots under the pages.
#include "Tessel/UI/Pages.hpp"

#include <gtest/gtest.h>

#include "../Support/PagesTestScene.hpp"
#include "TestHost.hpp"
#include "Tessel/UI/PageStrip.hpp"
#include "Tessel/UI/PagesLayout/PageDots.hpp"
#include "Tessel/UI/PagesLayout/PageLayoutTester.hpp"

namespace Tessel::UI {
namespace {

using PagesLayout::PagesLayoutGroup;
using Testing::PagesTestScene;

// The paging arithmetic is checked first on a bare PageStrip, then through the layout group with
// real pointer swipes, and last on the simpler Pages widget. Page n of width w rests at -w/2 - w *
// (n - 1), so pages of 700 lie at -350, -1050 and -1750 and pages of 1000 at -500 and -1500. A
// drag moves the strip's target, the release picks the nearest page, and the frames afterwards
// glide the strip there. Swipes are given in screen pixels, and one pixel is two units of the
// strip.
TEST(PageStrip, AReleasedStripSettlesOnTheNearestPageWithinTheEnds) {
  // Start and drag are added and the nearest page wins: -350 - 400 = -750 is 300 from page 2 and
  // 400 from page 1, so page 2. Ties go to the even page: -700 lies between pages 1 and 2, -1400
  // between 2 and 3, and both give 2.
  struct Case {
    float startX, dragged;
    int count, page;
  } cases[] = {
      {-350, -400, 3, 2},    // more than half a page from page 1
      {-350, -300, 3, 1},    // less: back to page 1
      {-350, -350, 3, 2},    // exactly half from page 1: the even page 2
      {-1050, -350, 3, 2},   // exactly half from page 2 to the left: stays on 2
      {-1050, 360, 3, 1},
      {-350, -9000, 3, 3},   // far beyond the last page
      {-1750, 9000, 3, 1},   // far before the first
      {-350, -400, 1, 1},    // a single page
  };
  for (const Case& c : cases) {
    // A new strip for each case, so no target is carried over from the one before.
    PageStrip strip;
    strip.BeginDrag({c.startX, 0});
    strip.EndDrag(c.dragged, 700, c.count);
    EXPECT_EQ(strip.TargetPage(700, c.count), c.page) << c.startX << " dragged " << c.dragged;
    EXPECT_FLOAT_EQ(strip.Target().x, -350.0f - 700.0f * static_cast<float>(c.page - 1));
  }
  EXPECT_EQ(PageStrip::PageAt(-5000, 0, 3), 1) << "no width: no division, the first page";
  EXPECT_EQ(PageStrip::PageAt(-5000, 700, 0), 1) << "no pages";
}

TEST(PageStrip, TheStripFollowsTheFingerHalfAPageBeyondEitherEnd) {
  PageStrip strip;
  strip.BeginDrag({-350, 12});
  strip.Drag(-200, 700, 3);
  EXPECT_EQ(strip.Target(), glm::vec2(-550, 12));
  // The limits are half a page past the resting places of the end pages: -350 + 350 = 0 on the
  // left and -1750 - 350 = -2100 on the right. The height of 12 from the start of the drag is
  // kept.
  strip.Drag(5000, 700, 3);
  EXPECT_EQ(strip.Target().x, 0.0f);
  strip.Drag(-5000, 700, 3);
  EXPECT_EQ(strip.Target().x, -2100.0f);
}

TEST(PageStrip, GlidingCarriesItsVelocityAndSettlesWithoutPassingThePage) {
  PageStrip strip;
  strip.HeadFor(2, 700);
  glm::vec2 x{-350, 0};
  float previous = x.x;
  int frames = 0;
  // Stops within one unit of page 2 at -1050, or after 240 frames so that a strip that never
  // arrives fails the check below and does not hang.
  for (; frames < 240 && x.x > -1049.0f; ++frames) {
    // The caller keeps the position and passes it back in, while the strip keeps the velocity
    // between calls. The frames must therefore go through the same strip in order.
    x = strip.Glide(x, 20, 1.0f / 60.0f);
    EXPECT_LE(x.x, previous) << "moves one way only";
    EXPECT_GE(x.x, -1050.0f) << "never beyond the page";
    previous = x.x;
    if (frames == 0) {
      EXPECT_GT(x.x, -400.0f) << "a glide, not a jump";
    }
    // Counting from 0, this is the twentieth frame, by which the strip must have passed -700.
    if (frames == 19) {
      EXPECT_LT(x.x, -350.0f - 0.5f * 700.0f) << "more than half of the way in a third of a second";
    }
  }
  EXPECT_LT(frames, 120) << "within a page's unit in two seconds";
  // Compared exactly: with no time elapsed the position has to come back unchanged.
  EXPECT_EQ(strip.Glide(x, 20, 0.0f), x) << "a frame without time moves nothing";
  EXPECT_EQ(strip.Glide(x, 0, 1.0f / 60.0f).x, -1050.0f) << "no smoothing: at once";
}

class PagesLayoutTest : public ::testing::Test {
 protected:
  // Declared before ui, so the host is running when the scene is built and is still there when the
  // scene goes away.
  Engine::Testing::TestHost host;
  PagesTestScene ui;
};

TEST_F(PagesLayoutTest, NineItemsFillOnePageAndTheTenthOpensASecond) {
  PagesLayoutGroup& group = ui.AdoptViewport();
  EXPECT_FLOAT_EQ(group.PageWidth(), PagesTestScene::kPageWidth) << "template width plus spacing";
  EXPECT_FLOAT_EQ(ui.StripX(), -500.0f) << "placed on the first page at once";
  EXPECT_FALSE(group.pageTemplate->GameObject().ActiveSelf());
  ui.AddSlots(9);
  ASSERT_EQ(group.PagesCount(), 1);
  EXPECT_EQ(group.AllPages()[0]->AllItems().size(), 9u);

  // 400 pixels are 800 units, enough to turn a page of 1000 if there were a second one. With a
  // single page the strip has to come back to -500.
  ui.Swipe({400, 500}, -400);
  host.Frames(120);
  EXPECT_NEAR(ui.StripX(), -500.0f, 0.5f) << "one page cannot be dragged";

  ui.AddSlots(1);
  ASSERT_EQ(group.PagesCount(), 2);
  EXPECT_EQ(group.AllPages()[1]->AllItems().size(), 1u);
  // Adding an item also moves it below the page that holds it.
  EXPECT_EQ(group.AllPages()[1]->AllItems()[0]->Parent(), &group.AllPages()[1]->GameObject());
  ui.Swipe({400, 500}, -400);  // 800 units: more than half a page
  host.Frames(120);
  EXPECT_EQ(group.TargetPage(), 2);
  EXPECT_NEAR(ui.StripX(), -1500.0f, 0.5f);
}

TEST_F(PagesLayoutTest, SetPageToShowsThePageHoldingTheItem) {
  PagesLayoutGroup& group = ui.AdoptViewport();
  // Nine items fill the first page, so the ninth is its last, at index 8, and the tenth stands
  // alone on the second.
  ui.AddSlots(10);
  Engine::GameObject& ninth = *group.AllPages()[0]->AllItems()[8];
  Engine::GameObject& tenth = *group.AllPages()[1]->AllItems()[0];
  group.SetPageTo(tenth, true);
  EXPECT_FLOAT_EQ(ui.StripX(), -1500.0f);
  // The logged 9 matches the tenth item's place counted from 0, and 9 / 9 + 1 gives page 2.
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Info, "9"));
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Info, "2"));
  group.SetPageTo(ninth, false);
  EXPECT_FLOAT_EQ(ui.StripX(), -1500.0f) << "without force it glides";
  host.Frames(120);
  EXPECT_NEAR(ui.StripX(), -500.0f, 0.5f);

  Engine::GameObject* stranger = ui.Slot("Stranger");
  // Page 2 is brought into view first, so that a lookup that failed and fell back to the first
  // page would show as a move.
  group.SetPage(2, true);
  group.SetPageTo(*stranger, true);
  EXPECT_FLOAT_EQ(ui.StripX(), -1500.0f) << "an item never added moves nothing";
  // Pages count from 1, and a 0 is brought up to the first page.
  group.SetPage(0, true);
  EXPECT_FLOAT_EQ(ui.StripX(), -500.0f);
  group.SetPage(2, true);
  group.SetPage(1, true);
  EXPECT_FLOAT_EQ(ui.StripX(), -500.0f);
}

TEST_F(PagesLayoutTest, ASwipeStartingOnASlotTurnsThePageWithoutPressingIt) {
  PagesLayoutGroup& group = ui.AdoptViewport();
  ui.AddSlots(12);
  int clicks = 0;
  for (const auto& page : group.AllPages())
    for (const auto& item : page->AllItems()) item->GetComponent<Engine::Button>()->OnClick.Add([&] { ++clicks; });
  // The layout is brought up to date before the bounds are read, since the point is taken from the
  // slot's place on the screen.
  ui.events.UpdateLayout();
  const glm::vec2 onFirstSlot = Engine::UILayout::ScreenBounds(*group.AllPages()[0]->AllItems()[0]).Center();
  // Makes sure the swipe really begins on a slot. If the point hit something else, a count of zero
  // clicks would prove nothing.
  ASSERT_EQ(ui.events.Raycast(onFirstSlot), group.AllPages()[0]->AllItems()[0].Get());

  // 300 pixels are 600 units, just over half of the 1000 wide page.
  ui.Swipe(onFirstSlot, -300);
  host.Frames(120);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(group.TargetPage(), 2);

  ui.Swipe({200, 500}, 200);  // 400 units back: less than half a page
  host.Frames(120);
  EXPECT_EQ(group.TargetPage(), 2) << "a short drag returns to its page";
  EXPECT_NEAR(ui.StripX(), -1500.0f, 0.5f);

  ui.Swipe({100, 500}, 2000);
  host.Frames(120);
  EXPECT_EQ(group.TargetPage(), 1) << "far past the first page: the first";

  // The point was measured with page 1 in view and fits again only because the swipe before it
  // returned there. Press and release at the same spot make a tap.
  ui.Pointer(onFirstSlot, true);
  ui.Pointer(onFirstSlot, false);
  EXPECT_EQ(clicks, 1) << "a tap still presses";
}

TEST_F(PagesLayoutTest, NoItemsOrNoRoomPerPageStaySane) {
  // Zero items per page is taken as one, so two slots make two pages. The swipe before them runs
  // with no page at all and must leave the strip at -500.
  PagesLayoutGroup& group = ui.AdoptViewport(0);
  ui.Swipe({400, 500}, -400);
  host.Frames(30);
  EXPECT_EQ(group.PagesCount(), 0);
  EXPECT_NEAR(ui.StripX(), -500.0f, 0.5f);
  ui.AddSlots(2);
  EXPECT_EQ(group.PagesCount(), 2) << "fewer than one per page counts as one";
}

TEST_F(PagesLayoutTest, TheTesterFillsThreePagesOfNineNineAndThree) {
  auto viewport = ui.MakeViewport();
  auto slot = PagesTestScene::Box("Slot", {280, 280});
  auto* tester = viewport->AddComponent<PagesLayout::PageLayoutTester>();
  // The pointer is taken before the slot is moved into the viewport. Moving the unique_ptr does
  // not move the object, so it stays valid. Both references are set before Adopt(), after which
  // the 21 items are already laid out.
  tester->slotTemplate.Reset(slot.get());
  tester->pagesLayoutGroup.Reset(ui.group);
  viewport->AddChild(std::move(slot));
  PagesLayoutGroup& group = ui.Adopt(std::move(viewport));
  ASSERT_EQ(group.PagesCount(), 3);
  EXPECT_EQ(group.AllPages()[0]->AllItems().size(), 9u);
  EXPECT_EQ(group.AllPages()[1]->AllItems().size(), 9u);
  EXPECT_EQ(group.AllPages()[2]->AllItems().size(), 3u);
  EXPECT_FALSE(tester->slotTemplate->ActiveSelf());
}

TEST_F(PagesLayoutTest, DotsFollowThePagesAndMarkTheOneInView) {
  PagesLayoutGroup& group = ui.AdoptViewport();
  auto row = PagesTestScene::Box("Dots", {400, 40});
  auto dot = PagesTestScene::Box("Dot", {24, 24});
  auto* dots = row->AddComponent<PagesLayout::PageDots>();
  dots->pagesLayoutGroup.Reset(&group);
  dots->dotTemplate.Reset(dot->AddComponent<Engine::UIImage>());
  row->AddChild(std::move(dot));
  Engine::Runtime::Get().Adopt(std::move(row), ui.canvasObject);

  ui.AddSlots(9);
  host.Frames(1);
  EXPECT_EQ(dots->DotsCount(), 1);
  // Child 0 of the row is the template, so dot i is child i + 1.
  const auto& dotObject = [&](int i) -> Engine::GameObject& {
    return *dots->GameObject().Child(static_cast<std::size_t>(i + 1));
  };
  EXPECT_FALSE(dotObject(0).ActiveSelf()) << "one page shows no dots";
  // 19 items now make pages of 9, 9 and 1. The frame run below lets the dots catch up with the new
  // count and page, and page 2 is dot 1 when counted from 0.
  ui.AddSlots(10);
  group.SetPage(2);
  host.Frames(1);
  ASSERT_EQ(dots->DotsCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(dotObject(i).ActiveSelf());
    EXPECT_EQ(dotObject(i).GetComponent<Engine::UIImage>()->color, i == 1 ? dots->currentColor : dots->otherColor);
  }
}

TEST(Pages, ThreePagesOf700SnapAfterAFingerDrag) {
  Engine::Testing::TestHost host;
  PagesTestScene ui;
  auto strip = PagesTestScene::Box("Strip", {4200, 900});
  auto* pages = strip->AddComponent<Pages>();
  strip->AddComponent<Engine::UIImage>();
  Engine::Runtime::Get().Adopt(std::move(strip), ui.canvasObject);
  host.Frames(120);
  EXPECT_NEAR(pages->GameObject().Rect()->anchoredPosition.x, -350.0f, 0.5f) << "glides to the first page";

  // Pages are 700 wide here, so half a page is 350 units: 400 turns the page and the 300 back does
  // not.
  ui.Swipe({300, 500}, -200);  // 400 units
  host.Frames(120);
  EXPECT_EQ(pages->TargetPage(), 2);
  EXPECT_NEAR(pages->GameObject().Rect()->anchoredPosition.x, -1050.0f, 0.5f);
  ui.Swipe({300, 500}, 150);  // 300 units back
  host.Frames(120);
  EXPECT_EQ(pages->TargetPage(), 2);
}

}  // namespace
}  // namespace Tessel::UI
