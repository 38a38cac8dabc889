// The level-select menu: which slots can be tapped, stars, the current mark,
// the page it turns to, what a tap opens, and endless mode.
#include "Tessel/Modules/LevelsSystem/UI/LevelsMenu.hpp"

#include <gtest/gtest.h>

#include "../Support/KitFixture.hpp"
#include "../Support/PagesTestScene.hpp"
#include "Engine/Store/Preferences.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

namespace Tessel::Modules::LevelsSystem {
namespace {

using Engine::LogLevel;

// Open builds a whole menu from a slot template, so a test sets stored stars and maxStars first,
// calls Open, then reads the slots through the helpers, which take level numbers starting at 1.
class LevelsMenuTest : public KitTest::KitFixture {
 protected:
  // Boots with `count` levels and the counters an earlier run left, then
  // makes the menu and runs its first frame.
  LevelsMenu& Open(int count, int current = 1, int continuing = 1, bool endless = false) {
    Engine::SaveStore::SetInt("CurrentLevelKey", current);
    Engine::SaveStore::SetInt("CurrentContinuesLevelKey", continuing);
    LevelsManager& levels = AddModule<LevelsManager>("LevelsManager");
    levels.levelsCount = count;
    levels.endless = endless;
    Boot();

    auto viewport = ui.MakeViewport();
    auto slot = Testing::PagesTestScene::Box("Level Slot", {280, 280});
    slot->AddComponent<Engine::UIImage>();
    slot->AddComponent<Engine::Button>();
    auto* levelSlot = slot->AddComponent<LevelSlot>();
    levelSlot->maxStars = maxStars;
    auto star = Testing::PagesTestScene::Box("Star", {40, 40});
    levelSlot->starTemplate.Reset(star->AddComponent<Engine::UIImage>());
    auto name = Testing::PagesTestScene::Box("Number", {200, 100});
    levelSlot->nameText.Reset(name->AddComponent<Engine::Label>());
    auto mark = Testing::PagesTestScene::Box("Current", {300, 300});
    // These references are taken before the objects move into the slot. Moving a unique_ptr hands
    // over ownership but leaves the object at its address, so they stay valid.
    levelSlot->selectedObject.Reset(mark.get());
    auto lock = Testing::PagesTestScene::Box("Lock", {80, 80});
    levelSlot->lockedObject.Reset(lock.get());
    for (auto* child : {&star, &name, &mark, &lock}) slot->AddChild(std::move(*child));
    auto endlessObject = Testing::PagesTestScene::Box("Endless", {600, 200});
    auto* menu = viewport->AddComponent<LevelsMenu>();
    menu->levelSlotTemplate.Reset(levelSlot);
    menu->pagesLayoutGroup.Reset(ui.group);
    menu->endlessLevelsObject.Reset(endlessObject.get());
    viewport->AddChild(std::move(slot));
    viewport->AddChild(std::move(endlessObject));
    // The viewport is adopted only when the menu has all its references; the frame after it lets
    // the menu build its slots.
    ui.Adopt(std::move(viewport));
    host.Frames(1);
    return *menu;
  }
  // Level 1 is slot 0. The checked at() makes a level outside the menu throw instead of reading
  // past the end.
  static LevelSlot& SlotOf(LevelsMenu& menu, int level) { return *menu.Slots().at(static_cast<std::size_t>(level - 1)); }
  static bool Tappable(LevelsMenu& menu, int level) { return SlotOf(menu, level).button->interactable; }
  static bool Marked(LevelsMenu& menu, int level) { return SlotOf(menu, level).selectedObject->ActiveSelf(); }
  static bool Locked(LevelsMenu& menu, int level) { return SlotOf(menu, level).lockedObject->ActiveSelf(); }

  Testing::PagesTestScene ui;
  int maxStars = 0;
};

TEST_F(LevelsMenuTest, AFirstRunUnlocksOnlyLevelOneAndMarksIt) {
  Engine::Preferences::SetInt("StarsLevel 2", 3);  // stars of a level not reached do not show
  LevelsMenu& menu = Open(12);
  ASSERT_EQ(menu.Slots().size(), 12u);
  // A page holds nine slots, so 12 levels need two pages. Pages are counted from 1, as the target
  // page below shows.
  EXPECT_EQ(ui.group->PagesCount(), 2);
  EXPECT_FALSE(menu.levelSlotTemplate->GameObject().ActiveSelf());
  EXPECT_FALSE(menu.endlessLevelsObject->ActiveSelf());
  EXPECT_TRUE(Tappable(menu, 1));
  EXPECT_TRUE(Marked(menu, 1));
  EXPECT_FALSE(Locked(menu, 1));
  for (int level = 2; level <= 12; ++level) {
    EXPECT_FALSE(Tappable(menu, level)) << level;
    EXPECT_FALSE(Marked(menu, level)) << level;
    EXPECT_TRUE(Locked(menu, level)) << level;
    // Level 2 has three stars stored, but a locked slot hides them; only reaching the level brings
    // them out.
    EXPECT_EQ(SlotOf(menu, level).StarsShown(), 0) << level;
  }
  EXPECT_EQ(SlotOf(menu, 7).nameText->Text(), "7");
  EXPECT_EQ(ui.group->TargetPage(), 1);
}

TEST_F(LevelsMenuTest, ReachedLevelsShowTheirStarsAndAfterTheLevelsRepeatAllUnlock) {
  Engine::Preferences::SetInt("StarsLevel 1", 3);
  Engine::Preferences::SetInt("StarsLevel 2", 1);
  // Current level 2 and continuing level 6 of 5: the player has been through all the levels once
  // and started again. Unlocking follows the continuing counter, so all five open, while the mark
  // follows the current level.
  LevelsMenu& menu = Open(5, 2, 6);
  for (int level = 1; level <= 5; ++level) EXPECT_TRUE(Tappable(menu, level)) << level;
  EXPECT_EQ(SlotOf(menu, 1).StarsShown(), 3);
  EXPECT_EQ(SlotOf(menu, 2).StarsShown(), 1);
  EXPECT_EQ(SlotOf(menu, 3).StarsShown(), 0);
  // The star copies sit beside the hidden template.
  const Engine::GameObject& first = SlotOf(menu, 1).GameObject();
  int stars = 0;
  // Counts only active children, as the star template is also a child of the slot but stays
  // hidden.
  for (const auto& child : first.Children()) stars += child->Name() == "Star" && child->ActiveSelf();
  EXPECT_EQ(stars, 3);
  EXPECT_TRUE(Marked(menu, 2));
  EXPECT_FALSE(Marked(menu, 1));
}

TEST_F(LevelsMenuTest, StarsStillToEarnShowDimmedAfterTheEarnedOnesOnReachedLevels) {
  Engine::Preferences::SetInt("StarsLevel 1", 1);
  maxStars = 3;
  LevelsMenu& menu = Open(3, 2, 2);
  const auto starColours = [&](int level) {
    std::vector<Engine::Color> colours;
    for (const auto& child : SlotOf(menu, level).GameObject().Children())
      if (child->Name() == "Star" && child->ActiveSelf()) colours.push_back(child->GetComponent<Engine::UIImage>()->color);
    return colours;
  };
  // Both colours are read from the template, so the test still holds if the defaults change.
  const Engine::Color earned = menu.levelSlotTemplate->starTemplate->color;
  const Engine::Color missing = menu.levelSlotTemplate->missingStarColor;
  // One star earned of three leaves 3 - 1 = 2 dimmed ones, placed after it. StarsShown counts only
  // the earned star.
  EXPECT_EQ(starColours(1), (std::vector<Engine::Color>{earned, missing, missing}));
  EXPECT_EQ(SlotOf(menu, 1).StarsShown(), 1);
  // Level 2 is reached but not yet won, so all three stars are dimmed, whereas level 3 is locked
  // and shows none.
  EXPECT_EQ(starColours(2), (std::vector<Engine::Color>{missing, missing, missing}));
  EXPECT_TRUE(starColours(3).empty()) << "not reached";
}

// Each pair holds the current level and the page the menu should open on.
class LevelsMenuPage : public LevelsMenuTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelsMenuPage, TurnsToThePageOfTheCurrentLevel) {
  const auto [current, page] = GetParam();
  LevelsMenu& menu = Open(20, current, current);
  EXPECT_EQ(ui.group->TargetPage(), page);
  EXPECT_TRUE(Marked(menu, current));
}

// The cases sit at the page edges, with nine levels to a page: 9 is the last on page 1, 10 the
// first on page 2, and 20 falls on page 3, which starts at 19.
INSTANTIATE_TEST_SUITE_P(Levels, LevelsMenuPage,
                         ::testing::Values(std::pair{9, 1}, std::pair{10, 2}, std::pair{20, 3}));

TEST_F(LevelsMenuTest, ATapOnAnUnlockedLevelPicksItAndALockedOneDoesNothing) {
  LevelsMenu& menu = Open(12, 4, 4);
  // With the continuing counter at 4, level 5 is the first locked one, so this checks the edge of
  // the reached range.
  SlotOf(menu, 5).button->Press();
  EXPECT_FALSE(host.log().Contains(LogLevel::Info, "Clicked On Slot")) << "level 5 is not reached";
  SlotOf(menu, 3).button->Press();
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Clicked On Slot Level 3"));
  // The tap hands the level to the manager as a pick: level 3 becomes the one to play while the
  // counter stays at 4.
  EXPECT_EQ(LevelsManager::Instance()->GetCurrentLevel().LevelName(), "Level 3");
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 4) << "an out-of-order pick moves no counter";
}

TEST_F(LevelsMenuTest, EndlessModeShowsTheReplacementAndNoSlots) {
  // Endless mode wins over the count of 12: no slots are made, so the group has no pages at all,
  // and the replacement object is shown instead.
  LevelsMenu& menu = Open(12, 1, 1, true);
  EXPECT_TRUE(menu.Slots().empty());
  EXPECT_TRUE(menu.endlessLevelsObject->ActiveSelf());
  EXPECT_EQ(ui.group->PagesCount(), 0);
}

}  // namespace
}  // namespace Tessel::Modules::LevelsSystem
