// The shop screen: one slot per item in item order on pages that open on the
// selected item; price, owned and selected marks that follow every purchase
// and selection; a refused purchase changes no slot; solo slots keep in step.
#include "Tessel/Modules/ShopSystem/ShopUI.hpp"

#include <gtest/gtest.h>

#include "../Support/PagesTestScene.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "ShopRun.hpp"
#include "Tessel/Modules/ShopSystem/ShopItemSlotSolo.hpp"

namespace Tessel::Modules::ShopSystem {
namespace {

using Testing::PagesTestScene;
using Testing::ProgramRun;

// The widgets of a slot, as children of its 280 x 280 button.
void AddWidgets(Engine::GameObject& object, BaseShopItemSlot& slot) {
  // Adds one named 100 x 100 child and returns a borrowed pointer to it. The pointer is taken
  // before the move because box is empty once AddChild has the ownership.
  const auto child = [&](const char* name) {
    auto box = PagesTestScene::Box(name, {100, 100});
    Engine::GameObject* raw = box.get();
    object.AddChild(std::move(box));
    return raw;
  };
  slot.itemImage.Reset(child("Picture")->AddComponent<Engine::UIImage>());
  slot.costText.Reset(child("Price")->AddComponent<Engine::Label>());
  slot.nameText.Reset(child("Name")->AddComponent<Engine::Label>());
  slot.selectedObject.Reset(child("Selected"));
  slot.openObject.Reset(child("Owned"));
  slot.closeObject.Reset(child("Closed"));
}

// Builds a detached slot of either kind and hands back two things: the owning object as the result
// and a borrowed pointer to its Slot through the reference. The pointer stays good only while
// someone keeps the object, so callers pass it on to a parent or to the runtime. AddWidgets does
// not fill the slot's button field, which the tests press.
template <typename Slot>
std::unique_ptr<Engine::GameObject> MakeSlot(Slot*& slot) {
  auto object = PagesTestScene::Box("Shop Slot", {280, 280});
  object->AddComponent<Engine::UIImage>();
  object->AddComponent<Engine::Button>();
  slot = object->template AddComponent<Slot>();
  AddWidgets(*object, *slot);
  return object;
}

class ShopUITest : public ::testing::Test {
 protected:
  // The screen of the run's shop (or another), three slots a page.
  ShopUI& Open(ProgramRun& run, Shop* shop = nullptr) {
    // Everything is wired while the viewport is still detached: shop, strip and template are set
    // first, and Adopt comes last because it makes the screen live.
    ui = std::make_unique<PagesTestScene>();
    auto viewport = ui->MakeViewport(3);
    ShopItemSlot* slot = nullptr;
    auto slotObject = MakeSlot(slot);
    shopUI = viewport->AddComponent<ShopUI>();
    shopUI->shop = shop ? shop : run.shop;
    shopUI->pagesLayoutGroup.Reset(ui->group);
    shopUI->slotTemplate.Reset(slot);
    viewport->AddChild(std::move(slotObject));
    ui->Adopt(std::move(viewport));
    return *shopUI;
  }
  // Uses at(), so a wrong index throws and fails the test instead of reading past the list.
  ShopItemSlot& SlotAt(std::size_t i) { return *shopUI->Slots().at(i); }
  // "S" selected, "O" owned, "C" closed, per slot.
  std::string Marks() {
    // Every slot ends with a blank, even one without marks, so positions stay readable. "SO C C C
    // " is four slots: the first selected and owned, the others closed.
    std::string marks;
    for (const auto& slot : shopUI->Slots()) {
      marks += slot->selectedObject->ActiveSelf() ? "S" : "";
      marks += slot->openObject->ActiveSelf() ? "O" : "";
      marks += slot->closeObject->ActiveSelf() ? "C" : "";
      marks += ' ';
    }
    return marks;
  }

  Engine::Testing::TempFolder saves;
  std::unique_ptr<PagesTestScene> ui;
  // Borrowed: Adopt moves the viewport into the runtime. Open has to run before SlotAt or Marks
  // follow this pointer.
  ShopUI* shopUI = nullptr;
};

TEST_F(ShopUITest, OneSlotPerItemInOrderWithPriceNameAndMarks) {
  ProgramRun run(saves);
  ShopUI& screen = Open(run);
  ASSERT_EQ(screen.Slots().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(SlotAt(i).SlotItem(), &run.ItemAt(i));
  EXPECT_FALSE(screen.slotTemplate->GameObject().ActiveSelf());
  // Four items at three a page fill one page and start a second, 3 + 1. Pages count from one, so
  // the selected first item gives target page 1 below.
  EXPECT_EQ(ui->group->PagesCount(), 2);
  EXPECT_EQ(SlotAt(3).costText->Text(), "30");
  EXPECT_EQ(SlotAt(3).nameText->Text(), "Galaxy");
  EXPECT_EQ(Marks(), "SO C C C ");
  EXPECT_EQ(ui->group->TargetPage(), 1);
}

// The inner block ends the first run before the second one starts on the same save folder, so the
// choice of item 3 has to come from what was stored.
TEST_F(ShopUITest, TheScreenOpensOnThePageOfTheSelectedItem) {
  {
    ProgramRun first(saves);
    Engine::SaveStore::SetInt("SelectedItemBalls", 3);
    Engine::SaveStore::SetBool(first.ItemAt(3).SaveKey(), true);
  }
  ProgramRun run(saves);
  Open(run);
  EXPECT_EQ(ui->group->TargetPage(), 2);
  // Page 1 rests at -500 and each page is 1000 wide, so page 2 rests at -1500. No frame runs
  // between Open and this check, which rules out a slide to the page.
  EXPECT_FLOAT_EQ(ui->StripX(), -1.5f * PagesTestScene::kPageWidth) << "at once";
  EXPECT_EQ(Marks(), "O C C SO ");
}

TEST_F(ShopUITest, ATapBuysAndMovesTheSelectionMarkInTheSameFrame) {
  ProgramRun run(saves);
  Open(run);
  // Item 1 costs 20 and 5 is left, so the run starts with 25. The marks are read without running a
  // frame in between.
  SlotAt(1).button->Press();
  EXPECT_EQ(Marks(), "O SO C C ");
  EXPECT_EQ(run.money->CurrentAmount(), 5);
  SlotAt(1).button->Press();  // the selected item: nothing happens
  EXPECT_EQ(run.changes.size(), 1u);
  SlotAt(0).button->Press();
  EXPECT_EQ(Marks(), "SO O C C ") << "an owned item selects without paying";
  EXPECT_EQ(run.money->CurrentAmount(), 5);
}

TEST_F(ShopUITest, ARefusedPurchaseChangesNoSlotAndTellsThePlayer) {
  ProgramRun run(saves);
  Open(run);
  // Item 3 costs 30, more than the 25 at hand, so the purchase is refused: no change is recorded
  // and the popup gives the reason.
  SlotAt(3).button->Press();
  EXPECT_EQ(Marks(), "SO C C C ");
  EXPECT_TRUE(run.changes.empty());
  EXPECT_EQ(run.kit->popup->text->Text(), "No Money");
}

TEST_F(ShopUITest, ASoloSlotKeepsInStepWithTheScreen) {
  ProgramRun run(saves);
  Open(run);
  ShopItemSlotSolo* solo = nullptr;
  auto soloObject = MakeSlot(solo);
  // Item and shop are set before Adopt makes the slot live. It sits directly on the canvas,
  // outside the pages, so it isn't among the screen's Slots().
  solo->item = &run.ItemAt(1);
  solo->shop = run.shop;
  Engine::Runtime::Get().Adopt(std::move(soloObject), ui->canvasObject);
  run.host.Frames(1);
  EXPECT_EQ(solo->costText->Text(), "20");
  EXPECT_TRUE(solo->closeObject->ActiveSelf());
  EXPECT_FALSE(solo->selectedObject->ActiveSelf());

  // The purchase is made on the screen's slot, and the solo slot must show it with no frame in
  // between.
  SlotAt(1).button->Press();
  EXPECT_TRUE(solo->openObject->ActiveSelf());
  EXPECT_TRUE(solo->selectedObject->ActiveSelf());
  solo->button->Press();
  EXPECT_EQ(run.changes.size(), 1u) << "already selected";
  SlotAt(0).button->Press();
  EXPECT_FALSE(solo->selectedObject->ActiveSelf());
  // Item 1 was bought above and lost its selection to item 0, so this tap selects an owned item
  // from outside the screen.
  solo->button->Press();
  EXPECT_EQ(Marks(), "O SO C C ") << "the solo slot's tap reaches the screen through the shop";
}

TEST_F(ShopUITest, AShopWithoutItemsShowsNoSlotsAndNoPages) {
  ProgramRun run(saves);
  Shop empty;
  Open(run, &empty);
  EXPECT_TRUE(shopUI->Slots().empty());
  EXPECT_EQ(ui->group->PagesCount(), 0);
  // Four moves of -100 pixels take the pointer from x = 400 to 0. With no page to go to, the strip
  // must be back at its first resting place, -500, within ten frames.
  ui->Swipe({400, 500}, -400);
  run.host.Frames(10);
  EXPECT_NEAR(ui->StripX(), -500.0f, 0.5f);
  // The local shop is declared after run and so destroyed before it. Switching the screen off here
  // happens while the shop it points to still exists.
  shopUI->GameObject().SetActive(false);
}

}  // namespace
}  // namespace Tessel::Modules::ShopSystem
