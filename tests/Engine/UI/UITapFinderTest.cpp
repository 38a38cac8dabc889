/*
 * Checks how a tap target given as text becomes a screen point: a name or the end of a path, with
 * an optional index, goes to the runtime's TapTargetFinder, which answers with a point or a
 * problem. The fixture lays out two overlapping cards, and tests that add boxes lay out again
 * before they search. The last test goes the whole way, from script text through ScriptedInput and
 * frames to a button's click.
 */
#include "Engine/UI/UITapFinder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/Input.hpp"
#include "Engine/Input/InputScript.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/UI/Button.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/UILayout.hpp"
#include "UITestScene.hpp"

namespace Engine {
namespace {

// A card with a close button and three slots, and a second card drawn over it
// with a close button of its own, away from everything of the first card.
class UITapFinderTest : public ::testing::Test {
 protected:
  UITapFinderTest() {
    // Plain boxes have no image and let the pointer through, so Other can fill the screen without
    // covering the card.
    GameObject* menu = ui.Box("Menu", {0, 0}, {1080, 1920});
    GameObject* card = ui.Box("Card", {0, 0}, {800, 1200}, menu);
    menuClose = ui.ImageBox("Close", {300, 500}, {100, 100}, card);
    // Three objects share one name, for the index tests to tell apart.
    for (float x : {-250.0f, 0.0f, 250.0f}) slots.push_back(ui.ImageBox("Slot", {x, 0}, {200, 200}, card));
    other = ui.Box("Other", {0, 0}, {1080, 1920});
    otherClose = ui.ImageBox("Close", {-300, -700}, {100, 100}, other);
    ui.events.UpdateLayout();
  }

  // The point a tap on nameOrPath lands on, or the problem.
  std::string Find(std::string_view nameOrPath, glm::vec2& point) const {
    std::string problem;
    return Runtime::CurrentSystem<TapTargetFinder>()->TryFindTapTarget(nameOrPath, point, problem) ? "" : problem;
  }
  // In screen pixels: the first close button sits 300 units right of the middle, so its x is 270 +
  // 150 = 420.
  static glm::vec2 Centre(const GameObject* object) { return UILayout::ScreenBounds(*object).Center(); }

  Testing::UITestScene ui;
  GameObject* menuClose;
  std::vector<GameObject*> slots;
  GameObject* other;
  GameObject* otherClose;
};

TEST_F(UITapFinderTest, ANameOrTheEndOfAPathFindsTheTopmostObjectThatTakesThePointer) {
  struct Case {
    const char* target;
    const GameObject* expected;
  };
  const std::vector<Case> cases = {
      {"Close", otherClose},  // drawn last
      {"Other/Close", otherClose},
      {"Card/Close", menuClose},
      {"Canvas/Menu/Card/Close", menuClose},
  };
  for (const Case& c : cases) {
    glm::vec2 point{-1.0f};
    EXPECT_EQ(Find(c.target, point), "") << c.target;
    EXPECT_EQ(point, Centre(c.expected)) << c.target;
  }
}

TEST_F(UITapFinderTest, NamesThatAreNotShowingAreProblems) {
  other->SetActive(false);  // a closed menu
  // Indexes start at 1, so Slot[4] asks past the three slots, while Slot[0] is looked up as a
  // literal name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Open", "no UI object of that name is showing"},
      {"lose", "no UI object of that name is showing"},  // part of a name is no name
      {"ard/Close", "no UI object of that name is showing"},
      {"Other/Close", "no UI object of that name is showing"},
      {"Slot[4]", "3 of that name can be tapped, not 4"},
      {"Slot[0]", "no UI object of that name is showing"},  // no index: a name with brackets
  };
  for (const auto& [target, problem] : cases) {
    glm::vec2 point{-1.0f};
    EXPECT_EQ(Find(target, point), problem) << target;
    // A failed search must leave the caller's point as it was.
    EXPECT_EQ(point, glm::vec2(-1.0f)) << target;
  }
  glm::vec2 point{-1.0f};
  EXPECT_EQ(Find("Close", point), "");
  EXPECT_EQ(point, Centre(menuClose)) << "the one left showing";
}

TEST_F(UITapFinderTest, AnIndexCountsInDrawOrderAmongThoseAPointerReaches) {
  ui.ImageBox("Cover", {-250, 0}, {220, 220}, other);  // over the first slot
  ui.events.UpdateLayout();
  glm::vec2 point{-1.0f};
  // The covered slot is skipped, so index 1 means slots[1] and only two are left to count.
  EXPECT_EQ(Find("Slot[1]", point), "");
  EXPECT_EQ(point, Centre(slots[1]));
  EXPECT_EQ(Find("Card/Slot[2]", point), "");
  EXPECT_EQ(point, Centre(slots[2]));
  EXPECT_EQ(Find("Slot[3]", point), "2 of that name can be tapped, not 3");
}

TEST_F(UITapFinderTest, AGroupFadingInIsTappedOnceItTakesThePointerAndNotWhileItLetsItThrough) {
  auto* group = other->AddComponent<CanvasGroup>();
  group->alpha = 0.0f;  // not seen yet, but it catches pointers as the event system routes them
  glm::vec2 point{-1.0f};
  EXPECT_EQ(Find("Other/Close", point), "");
  EXPECT_EQ(point, Centre(otherClose));
  // The change counts at once, with no layout or frame in between.
  group->blocksRaycasts = false;
  EXPECT_EQ(Find("Other/Close", point), "no UI object of that name is showing");
}

TEST_F(UITapFinderTest, ACoveredObjectIsTappedWhereItIsAndTheCoverTakesTheTap) {
  GameObject* dim = ui.ImageBox("Dim", {0, 0}, {1080, 1920});  // over everything
  ui.events.UpdateLayout();
  glm::vec2 point{-1.0f};
  // When the only match is covered, the finder still gives its centre and no problem; the raycast
  // below shows who would get the tap.
  EXPECT_EQ(Find("Card/Close", point), "");
  EXPECT_EQ(point, Centre(menuClose));
  EXPECT_EQ(ui.events.Raycast(point), dim);
}

TEST_F(UITapFinderTest, AScriptTapClicksTheButtonAndANameNotFoundIsAnErrorOfItsLine) {
  auto backend = std::make_unique<ScriptedInput>();
  // Taken before the move: the backend is handed over to Input, but the test still feeds and asks
  // it.
  ScriptedInput* script = backend.get();
  Input::Current()->SetBackend(std::move(backend));
  int clicks = 0;
  const Connection clicked = menuClose->AddComponent<Button>()->OnClick.Connect([&] { ++clicks; });
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(InputScript::TryParse("tap Card/Close\nwait 2\n\ntap Card/Open\n", steps, error)) << error;
  script->Append(std::move(steps));
  // The pointer is held down for kTapFrames frames and let go in the next one, and the click comes
  // with the release.
  ui.host.Frames(InputScript::kTapFrames);
  EXPECT_EQ(clicks, 0) << "pressed, not yet released";
  ui.host.Frames(1);
  EXPECT_EQ(clicks, 1);
  // Enough frames for the wait and the second tap: the failed tap adds no click and does not keep
  // the script from finishing.
  ui.host.Frames(10);
  EXPECT_TRUE(script->Finished());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ui.host.log().Contains(LogLevel::Error,
                                     "Script line 4: cannot tap \"Card/Open\": no UI object of that name is showing"));
}

}  // namespace
}  // namespace Engine
