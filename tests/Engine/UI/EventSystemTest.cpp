/*
 * Feeds pointer positions and presses into a test scene and checks which components hear enter,
 * exit, click and drag events. Buttons report to Clicks counters, while Recorder components write
 * to one shared journal, so the order of events across objects can be compared. Boxes are placed
 * and sized in canvas units but the pointer moves in pixels, and one unit is half a pixel: a box
 * 200 units wide reaches 50 pixels to each side of its centre. The distances in the tests depend
 * on that conversion.
 */
#include "Engine/UI/EventSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Button.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/PointerHandlers.hpp"
#include "Engine/UI/RectMask.hpp"
#include "UITestScene.hpp"

namespace Engine {
namespace {

// Writes every event it gets into a shared journal as "name:event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // MakeRecorder sets this before any pointer event is sent, as Note writes through it. It points
  // at the fixture's journal, which the recorders share.
  std::vector<std::string>* journal = nullptr;
  // Copies of the data from the begin, drag and end events, in the order they came, so each keeps
  // the values it had at the time of the call.
  std::vector<PointerEventData> drags;

  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin"), drags.push_back(d); }
  void OnDrag(PointerEventData& d) override { Note("drag"), drags.push_back(d); }
  void OnEndDrag(PointerEventData& d) override { Note("end"), drags.push_back(d); }

 private:
  void Note(const char* what) { journal->push_back(GameObject().Name() + ":" + what); }
};

// Handles clicks and nothing else, to show that a click on a child reaches a handler further up.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// A plain listener for Button::OnClick. The button is given its address, so it has to stay alive
// as long as clicks are sent.
struct Clicks {
  int count = 0;
  void Count() { ++count; }
};

class EventSystemTest : public ::testing::Test {
 protected:
  // The button sits on an image box because the image is what a raycast hits; a plain box catches
  // no pointer.
  Button* MakeButton(const std::string& name, glm::vec2 position, glm::vec2 size, Clicks& clicks,
                     GameObject* parent = nullptr) {
    Button* button = ui.ImageBox(name, position, size, parent)->AddComponent<Button>();
    button->OnClick.Add(&clicks, &Clicks::Count);
    return button;
  }
  Recorder* MakeRecorder(const std::string& name, glm::vec2 position, glm::vec2 size, GameObject* parent = nullptr) {
    Recorder* recorder = ui.ImageBox(name, position, size, parent)->AddComponent<Recorder>();
    recorder->journal = &journal;
    return recorder;
  }

  Testing::UITestScene ui;
  std::vector<std::string> journal;
  // The middle of the 540 x 960 screen in pixels, where a box at position {0, 0} is centred.
  const glm::vec2 centre{270, 480};
};

TEST_F(EventSystemTest, ClickReachesOnlyTheTopButton) {
  Clicks under, over, aside;
  // Under reaches 100 pixels from the centre and Over 50. Over is made later and so lies on top.
  // The second tap, 80 pixels out, can only hit Under.
  MakeButton("Under", {0, 0}, {400, 400}, under);
  MakeButton("Over", {0, 0}, {200, 200}, over);
  MakeButton("Aside", {400, 0}, {100, 100}, aside);
  ui.Tap(centre);
  EXPECT_EQ(under.count, 0);
  EXPECT_EQ(over.count, 1);
  ui.Tap(centre + glm::vec2(80, 0));  // outside Over, still inside Under
  EXPECT_EQ(under.count, 1);
  EXPECT_EQ(over.count, 1);
  EXPECT_EQ(aside.count, 0);
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressedObject) {
  Clicks a, b;
  MakeButton("A", {-200, 0}, {100, 100}, a);
  MakeButton("B", {200, 0}, {100, 100}, b);
  // A and B are centred 100 pixels to either side, so the press lands on A and the release on B,
  // and neither may count a click.
  ui.Pointer(centre + glm::vec2(-100, 0), true);
  ui.Pointer(centre + glm::vec2(100, 0), false);
  EXPECT_EQ(a.count + b.count, 0);
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockLetsThePointerThroughAndOneThatBlocksCatchesIt) {
  Clicks beneath, inside;
  MakeButton("Beneath", {0, 0}, {400, 400}, beneath);
  // The cover reaches 150 pixels from the centre and Beneath only 100, so a point 120 pixels out
  // tests the cover alone.
  GameObject* cover = ui.ImageBox("Cover", {0, 0}, {600, 600});
  auto* group = cover->AddComponent<CanvasGroup>();
  group->interactable = false;
  Button* coverButton = MakeButton("CoverButton", {0, 0}, {100, 100}, inside, cover);

  // The setting applies to the whole group: the cover and the button inside it are both passed
  // over, and the tap lands on Beneath.
  group->blocksRaycasts = false;
  ui.Tap(centre);
  EXPECT_EQ(beneath.count, 1);
  EXPECT_EQ(inside.count, 0);
  EXPECT_FALSE(ui.events.IsPointerOverUI(centre + glm::vec2(120, 0)));  // only the cover is there

  // The group now catches the tap but is not interactable, so its button is disabled. The click is
  // swallowed and does not fall through to Beneath.
  group->blocksRaycasts = true;
  ui.Tap(centre);
  EXPECT_EQ(beneath.count, 1);
  EXPECT_EQ(inside.count, 0);
  EXPECT_EQ(coverButton->CurrentState(), Selectable::State::Disabled);
  EXPECT_TRUE(ui.events.IsPointerOverUI(centre + glm::vec2(120, 0)));

  group->interactable = true;
  ui.Tap(centre);
  EXPECT_EQ(beneath.count, 1);
  EXPECT_EQ(inside.count, 1);
}

TEST_F(EventSystemTest, DragReportsPressAndCurrentPositionsAndEndsWithoutAClickElsewhere) {
  Recorder* strip = MakeRecorder("Strip", {0, 0}, {800, 400});
  Clicks onChild;
  // The child handles clicks but not drags, so a drag that starts on it has to go to the strip,
  // its parent.
  MakeButton("Child", {0, 0}, {100, 100}, onChild, &strip->GameObject());
  ui.Pointer(centre, true);
  ui.Pointer(centre + glm::vec2(4, 0), true);  // under the drag threshold
  ui.Pointer(centre + glm::vec2(30, 2), true);
  ui.Pointer(centre + glm::vec2(30, 2), true);  // no movement, no drag event
  ui.Pointer(centre + glm::vec2(-50, 10), true);
  ui.Pointer(centre + glm::vec2(-50, 10), false);

  EXPECT_EQ(journal, (std::vector<std::string>{"Strip:enter", "Strip:begin", "Strip:drag", "Strip:drag", "Strip:end"}));
  // Begin, two drags and end, in that order; the indices below follow it.
  ASSERT_EQ(strip->drags.size(), 4u);
  for (const PointerEventData& d : strip->drags) {
    EXPECT_EQ(d.pressPosition, centre);
    EXPECT_TRUE(d.dragging);
  }
  EXPECT_EQ(strip->drags[1].position, centre + glm::vec2(30, 2));
  // Measured from the previous pointer position, not from the press: (30, 2) minus (4, 0). The
  // small move below the threshold sent no event but still counted as the last position.
  EXPECT_EQ(strip->drags[1].delta, glm::vec2(26, 2));
  EXPECT_EQ(strip->drags[2].position, centre + glm::vec2(-50, 10));
  EXPECT_EQ(strip->drags[3].position, centre + glm::vec2(-50, 10));
  EXPECT_EQ(onChild.count, 0);  // the strip took the drag, so the press on the child is no click
}

// The object that takes both the click and the drag: a press that moved past
// the drag threshold is a drag, never also a click.
TEST_F(EventSystemTest, ADragIsNoClickOnTheObjectThatHandlesBoth) {
  MakeRecorder("Knob", {0, 0}, {400, 400});
  // The threshold is inclusive: 9 pixels is still a click and exactly 10 starts a drag. The knob
  // reaches 100 pixels from the centre, so even at -90 the release is over it, and only the drag
  // can be the reason for the missing click.
  const struct {
    float moved;
    std::vector<std::string> heard;
  } cases[] = {{0.0f, {"Knob:click"}},
               {9.0f, {"Knob:click"}},  // under the threshold of 10 pixels
               {10.0f, {"Knob:begin", "Knob:drag", "Knob:end"}},
               {-90.0f, {"Knob:begin", "Knob:drag", "Knob:end"}}};
  // Puts the pointer over the knob beforehand, so its enter event is cleared with the journal and
  // does not appear in the first case.
  ui.Pointer(centre, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moved);
    journal.clear();
    ui.Pointer(centre, true);
    ui.Pointer(centre + glm::vec2(c.moved, 0), true);
    ui.Pointer(centre + glm::vec2(c.moved, 0), false);
    // Back to the centre with nothing pressed, so the next case starts from the same place.
    ui.Pointer(centre, false);
    EXPECT_EQ(journal, c.heard);
  }
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerThroughTheHierarchy) {
  Recorder* panel = MakeRecorder("Panel", {0, 0}, {400, 400});
  // The item covers 25 to 75 pixels right of the centre. Moving onto it must not make the panel
  // exit, because the pointer is still within the panel's hierarchy.
  MakeRecorder("Item", {100, 0}, {100, 100}, &panel->GameObject());
  ui.Pointer(centre, false);                    // over the panel only
  ui.Pointer(centre + glm::vec2(50, 0), false);  // onto the item, still in the panel
  ui.Pointer(centre + glm::vec2(-50, 0), false);
  ui.Pointer({5, 5}, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"Panel:enter", "Item:enter", "Item:exit", "Panel:exit"}));

  journal.clear();
  ui.Pointer(centre, false);
  ui.events.RemovePointer(0);  // a lifted finger leaves what it was over
  EXPECT_EQ(journal, (std::vector<std::string>{"Panel:enter", "Panel:exit"}));
}

TEST_F(EventSystemTest, HandlerIsFoundOnTheNearestAncestorAndRaycastIgnoresNonTargets) {
  // The holder has no image, so a raycast cannot hit it; its handler is reached only through the
  // art lying inside it.
  GameObject* holder = ui.Box("Holder", {0, 0}, {400, 400});
  auto* handler = holder->AddComponent<ClickOnly>();
  GameObject* art = ui.ImageBox("Art", {0, 0}, {200, 200}, holder);
  ui.Tap(centre);
  EXPECT_EQ(handler->clicks, 1);

  // With its one raycast target switched off, the holder catches nothing, although its handler is
  // still there.
  art->GetComponent<UIImage>()->raycastTarget = false;
  EXPECT_EQ(ui.events.Raycast(centre), nullptr);
  ui.Tap(centre);
  EXPECT_EQ(handler->clicks, 1);
}

TEST_F(EventSystemTest, MaskClipsHitsAndHigherCanvasLiesOnTop) {
  GameObject* viewport = ui.Box("Viewport", {0, 0}, {200, 200});
  viewport->AddComponent<RectMask>();
  // The content reaches 250 pixels to each side, but the mask cuts it to the viewport's 50: 40
  // pixels out is a hit and 60 is not.
  GameObject* content = ui.ImageBox("Content", {0, 0}, {1000, 200}, viewport);
  // Raycast is called directly here, with no frame or pointer event before it, so the new boxes
  // must be laid out first.
  ui.events.UpdateLayout();
  EXPECT_EQ(ui.events.Raycast(centre + glm::vec2(40, 0)), content);
  EXPECT_EQ(ui.events.Raycast(centre + glm::vec2(60, 0)), nullptr);  // outside the viewport

  GameObject* overlayRoot = GameObject::Create("Overlay");
  auto* overlay = overlayRoot->AddComponent<Canvas>();
  GameObject* popup = ui.ImageBox("Popup", {0, 0}, {100, 100}, overlayRoot);
  ui.events.UpdateLayout();
  EXPECT_EQ(ui.events.Raycast(centre), popup);
  // A lower sorting order puts the whole overlay canvas beneath the first one, and the next
  // raycast follows it without another layout.
  overlay->sortingOrder = -1;
  EXPECT_EQ(ui.events.Raycast(centre), content);
}

TEST_F(EventSystemTest, ButtonTintFollowsHoverPressAndInteractable) {
  Clicks clicks;
  Button* button = MakeButton("Button", {0, 0}, {200, 200}, clicks);
  const Graphic& graphic = *button->GetComponent<UIImage>();
  ui.Pointer(centre, false);
  ui.host.Frames(1);
  EXPECT_EQ(graphic.StateTint(), button->highlightedColor);
  ui.Pointer(centre, true);
  ui.host.Frames(1);
  EXPECT_EQ(graphic.StateTint(), button->pressedColor);
  // Released over the button, so this completes the single click counted at the end of the test.
  // The move away then takes the tint back to normal.
  ui.Pointer(centre, false);
  ui.Pointer({5, 5}, false);
  ui.host.Frames(1);
  EXPECT_EQ(graphic.StateTint(), button->normalColor);
  button->interactable = false;
  ui.host.Frames(1);
  EXPECT_EQ(graphic.StateTint(), button->disabledColor);
  // The disabled button ignores this tap, so the count stays at the 1 from the press and release
  // above.
  ui.Tap(centre);
  EXPECT_EQ(clicks.count, 1);
}

}  // namespace
}  // namespace Engine
