// The registry's start-up rules, opening and closing with and without
// animation, and the menu buttons.
#include <gtest/gtest.h>

#include "Engine/Core/Time.hpp"
#include "Engine/UI/Button.hpp"
#include "MenuTestScene.hpp"
#include "TestHost.hpp"
#include "Tessel/UI/MenuSystem/MenuButton.hpp"

namespace Tessel::UI::MenuSystem {
namespace {

// Menus are added to a detached scene, adopted together so that the registry applies its start
// rules, and then opened and closed directly, by name or through buttons. Two things are watched
// separately: IsOpen() is the logical state and changes at once, while the object's active flag
// can lag behind it during a closing animation. Settings that concern the start must be made
// before Adopt(), because that call uses them. The time scale is global, so the destructor
// restores it.
class MenuSystemTest : public ::testing::Test {
 protected:
  ~MenuSystemTest() override { Engine::Time::SetTimeScale(1.0f); }
  // Reads the object's own active flag, which stays true while a closed menu still plays its way
  // out.
  static bool Shown(const Menu* menu) { return menu->GameObject().ActiveSelf(); }
  static float Alpha(const Menu* menu) { return menu->GetComponent<Engine::CanvasGroup>()->alpha; }
  void Seconds(float s) { host.Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  // The button is made a child of the menu's object. A CloseMe button is given no menu name, so
  // its place in the hierarchy is what tells it which menu to close.
  MenuButton* AddButton(Menu& menu, MenuButton::MenuButtonType type) {
    Engine::GameObject* object = Engine::GameObject::Create("Button", &menu.GameObject());
    object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<MenuButton>();
    button->clickSound = false;
    button->menuButtonType = type;
    return button;
  }

  Engine::Testing::TestHost host;
  Testing::MenuTestScene ui;
};

TEST_F(MenuSystemTest, RegistryClosesAllButTheStartMenuAndTheFirstOfANameKeepsIt) {
  Menu* start = ui.AddMenu("Start");
  Menu* game = ui.AddMenu("Game");
  Menu* twin = ui.AddMenu("Game");
  start->resetPosAtStart = false;
  game->deactivateAtStart = false;
  ui.registry->toOpenAtStart = start;  // closed by its own set-up first, then opened
  ui.Adopt();

  EXPECT_EQ(MenuManager::Instance(), ui.registry);
  EXPECT_TRUE(start->IsOpen() && Shown(start));
  EXPECT_FALSE(game->IsOpen() || Shown(game));
  EXPECT_FALSE(twin->IsOpen() || Shown(twin));
  // AddMenu puts menus at (30, 40), so an untouched position and one reset to zero can be told
  // apart.
  EXPECT_EQ(start->GameObject().Rect()->anchoredPosition, glm::vec2(30.0f, 40.0f)) << "resetPosAtStart off";
  EXPECT_EQ(game->GameObject().Rect()->anchoredPosition, glm::vec2(0.0f)) << "resetPosAtStart on";

  Menu* found = nullptr;
  ASSERT_TRUE(ui.registry->TryGetMenu("Game", found));
  EXPECT_EQ(found, game);
  ui.registry->TryOpen("Game");
  EXPECT_TRUE(Shown(game));
  EXPECT_FALSE(Shown(twin)) << "only a CloseMe button inside it or toOpenAtStart reach the second";
  ui.registry->TryOpen("Nothing");  // ignored, silently
  // A failed lookup also clears the out pointer, which until here still held the "Game" menu from
  // the lookup above.
  EXPECT_FALSE(ui.registry->TryGetMenu("Nothing", found));
  EXPECT_EQ(found, nullptr);
}

TEST_F(MenuSystemTest, UnforcedChangesToTheSameStateDoNothingAndForcedOnesRedoTheOpening) {
  Menu* a = ui.AddMenu("A");
  Menu* b = ui.AddMenu("B");
  // Both the registry's and the menus' own closing at the start are turned off, which leaves the
  // two menus open after Adopt().
  ui.registry->closeAllAtStart = false;
  a->deactivateAtStart = b->deactivateAtStart = false;
  ui.Adopt();
  ASSERT_TRUE(a->IsOpen() && b->IsOpen());

  // The 0.3 is a marker: an Open() that did its work again would put the alpha back to 1. A starts
  // as child 0 of two, so being moved last shows as index 1.
  a->GetComponent<Engine::CanvasGroup>()->alpha = 0.3f;
  a->Open();
  EXPECT_EQ(a->GameObject().SiblingIndex(), 0) << "already open: not moved last";
  EXPECT_FLOAT_EQ(Alpha(a), 0.3f);
  a->Open(true);
  EXPECT_EQ(a->GameObject().SiblingIndex(), 1) << "forced: drawn above its siblings again";
  EXPECT_FLOAT_EQ(Alpha(a), 1.0f);
  b->Close();
  b->Close();
  EXPECT_FALSE(b->IsOpen() || Shown(b));
}

TEST_F(MenuSystemTest, AnimatedMenusStayUpWhileClosingAndAReopenDuringTheWayOutWins) {
  Menu* menu = ui.AddMenu("Pause");
  Testing::MenuTestScene::Animate(*menu, 0.3f, 0.2f);
  ui.Adopt();
  Engine::Time::SetTimeScale(0.0f);  // menus move on real time

  menu->Open();
  EXPECT_TRUE(Shown(menu));
  EXPECT_FLOAT_EQ(Alpha(menu), 0.0f) << "the fade starts from nothing";
  // 24 frames against a fade of 0.3 seconds, or 18 frames, leave room for it to finish.
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(Alpha(menu), 1.0f);

  menu->Close();
  EXPECT_FALSE(menu->IsOpen());
  // The way out lasts 12 frames. After 6 the object is still active, and after 12 more it is well
  // past the end and switched off.
  Seconds(0.1f);
  EXPECT_TRUE(Shown(menu)) << "active while the way out plays";
  Seconds(0.2f);
  EXPECT_FALSE(Shown(menu));

  menu->Open();
  Seconds(0.4f);
  menu->Close();
  // Reopened 3 frames into a way out of 12. The 30 frames that follow run past the moment the
  // closing would have ended, so a leftover end step that hid the menu would be caught here.
  Seconds(0.05f);
  menu->Open();  // before the way out ends
  Seconds(0.5f);
  EXPECT_TRUE(menu->IsOpen() && Shown(menu));
  EXPECT_FLOAT_EQ(Alpha(menu), 1.0f);
}

TEST_F(MenuSystemTest, AMenuWithOnlyAWayInClosesAtOnce) {
  Menu* menu = ui.AddMenu("Win");
  // A closing time of 0 leaves closeAnimation empty. The menu is then closed 6 frames into a fade
  // of 18, and must be hidden within the call itself, with no frame run in between.
  Testing::MenuTestScene::Animate(*menu, 0.3f, 0.0f);
  ui.Adopt();
  menu->Open();
  Seconds(0.1f);
  EXPECT_LT(Alpha(menu), 1.0f);
  menu->Close();
  EXPECT_FALSE(Shown(menu));
}

TEST_F(MenuSystemTest, MenuButtonsOpenBeforeTheyCloseAndWarnAboutUnknownNames) {
  Menu* pause = ui.AddMenu("Pause");
  Menu* settings = ui.AddMenu("Settings");
  ui.Adopt();
  MenuButton* toSettings = AddButton(*pause, MenuButton::MenuButtonType::Custom);
  toSettings->toOpen = {"Settings", ""};
  toSettings->toClose = {"Pause", "Settings"};  // listed in both: closed at the end
  MenuButton* closeMe = AddButton(*settings, MenuButton::MenuButtonType::CloseMe);
  MenuButton* broken = AddButton(*pause, MenuButton::MenuButtonType::Custom);
  broken->toOpen = {"Shop"};
  // The empty entry in toOpen leaves no trace in the name, and "Settings" appears only on the
  // opening side although it is in both lists.
  EXPECT_EQ(toSettings->GetButtonName(), "Button - Open => Settings - Close => Pause");
  EXPECT_EQ(closeMe->GetButtonName(), "Menu Button - CloseMe");

  pause->Open();
  // Opening comes first and closing second, so "Settings" ends closed. The other order would leave
  // it open.
  toSettings->button->Press();
  EXPECT_FALSE(pause->IsOpen());
  EXPECT_FALSE(settings->IsOpen());

  settings->Open();
  closeMe->button->Press();
  EXPECT_FALSE(settings->IsOpen());

  pause->Open();
  // Emptied so that the count of one below covers this press alone.
  host.log().Clear();
  broken->button->Press();
  EXPECT_TRUE(pause->IsOpen()) << "an unknown name changes nothing";
  EXPECT_EQ(host.log().Count(Engine::LogLevel::Warning), 1);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "\"Shop\""));
}

}  // namespace
}  // namespace Tessel::UI::MenuSystem
