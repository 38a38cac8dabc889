// The menu follower: which menus each state and pause opens, the result
// menus' delay on real time, and one warning for the menus a scene lacks.
#include "Tessel/UI/GameStateUI.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Time.hpp"
#include "Engine/Render/Image.hpp"
#include "Engine/Render/Texture.hpp"
#include "Engine/UI/UIImage.hpp"
#include "FreshBroadcasters.hpp"
#include "MenuTestScene.hpp"
#include "TempFolder.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "TestHost.hpp"

namespace Tessel::UI {
namespace {

using Core::GameAction;
using Core::GameState;
using MenuSystem::Menu;

class GameStateUITest : public ::testing::Test {
 protected:
  ~GameStateUITest() override { Engine::Time::SetTimeScale(1.0f); }

  // A registry with the named menus and the follower on its object.
  void Build(std::initializer_list<const char*> names) {
    for (const char* name : names) menus[name] = ui.AddMenu(name);
    Engine::GameObject* root = ui.Adopt();
    follower = root->AddComponent<GameStateUI>();
    host.Frames(1);  // its first frame takes the registry
  }
  bool Open(const char* name) { return menus.at(name)->IsOpen(); }
  void Seconds(float s) { host.Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  Engine::Testing::TestHost host;
  Tessel::Testing::FreshBroadcasters broadcasters;
  Testing::MenuTestScene ui;
  std::map<std::string, Menu*> menus;
  GameStateUI* follower = nullptr;
};

TEST_F(GameStateUITest, MenusFollowTheGameAndTheResultMenuOpensHalfARealSecondLater) {
  Build({"Start", "Game", "Win", "Lose", "Pause"});
  EXPECT_EQ(host.log().Count(Engine::LogLevel::Warning), 0);

  Core::GameStateEvent::Trigger(GameState::PreGame);
  EXPECT_TRUE(Open("Start"));
  Core::GameStateEvent::Trigger(GameState::InGame);
  EXPECT_FALSE(Open("Start"));
  EXPECT_TRUE(Open("Game"));

  Core::GameActionEvent::Trigger(GameAction::Pause);
  EXPECT_TRUE(Open("Pause"));
  Core::GameActionEvent::Trigger(GameAction::UnPause);
  EXPECT_FALSE(Open("Pause"));
  Core::GameActionEvent::Trigger(GameAction::Save);  // ignored
  EXPECT_TRUE(Open("Game"));

  Engine::Time::SetTimeScale(0.0f);  // the delay runs on real time
  Core::GameStateEvent::Trigger(GameState::Win);
  EXPECT_FALSE(Open("Game")) << "the overlay closes at once";
  Seconds(0.4f);
  EXPECT_FALSE(Open("Win"));
  Seconds(0.15f);
  EXPECT_TRUE(Open("Win"));
  EXPECT_FALSE(Open("Lose"));
}

TEST_F(GameStateUITest, TheResultMenuDoesNotOpenWhenTheFollowerGoesFirst) {
  Build({"Start", "Game", "Win", "Lose", "Pause"});
  Core::GameStateEvent::Trigger(GameState::Lose);
  follower->GameObject().SetActive(false);  // as in a scene reload
  Seconds(1.0f);
  EXPECT_FALSE(Open("Lose"));
}

TEST_F(GameStateUITest, MissingMenusAreReportedOnceAtLoad) {
  Build({"Start", "Game", "Pause"});
  Seconds(1.0f);
  Core::GameStateEvent::Trigger(GameState::InGame);
  Core::GameStateEvent::Trigger(GameState::Win);
  Seconds(1.0f);
  ASSERT_EQ(host.log().Count(Engine::LogLevel::Warning), 1);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "\"Win\", \"Lose\""));
}

// The result and pause menus open in the middle of play: their pictures are
// read in the frames after the follower's first, while the level waits for
// the player, or when the game starts if it starts sooner; not in the frame
// that shows them. Once the file is gone, the win menu still shows its picture.
TEST(GameStateUIPictures, TheMenusThatOpenInPlayHaveTheirPicturesReadBeforePlay) {
  const struct {
    int waitingFrames;  // after the first, before the game starts
    const char* when;
  } cases[] = {{5, "while the level waits"}, {0, "when the game starts at once"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    const Tessel::Testing::FreshBroadcasters broadcasters;
    Engine::Testing::TempFolder folder;
    ASSERT_TRUE((Engine::Image{2, 1, {0, 0, 255, 255, 0, 255, 0, 255}}.SavePng(folder.File("cleared.png"))));
    Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
    options.assetsDir = folder.Path().string();
    Engine::Testing::TestHost host(options);
    Testing::MenuTestScene ui;
    Menu* win = ui.AddMenu("Win");
    auto badge = std::make_unique<Engine::GameObject>("Badge");
    Engine::UIImage* image = badge->AddComponent<Engine::UIImage>();
    image->sprite = "cleared.png";
    win->GameObject().AddChild(std::move(badge));
    ui.AddMenu("Game");
    ui.Adopt()->AddComponent<GameStateUI>();
    host.Frames(1 + c.waitingFrames);
    Core::GameStateEvent::Trigger(GameState::InGame);

    std::filesystem::remove(folder.File("cleared.png"));
    Core::GameStateEvent::Trigger(GameState::Win);
    host.Frames(40);
    ASSERT_TRUE(win->IsOpen());
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_EQ(image->Sprite()->Width(), 2);
  }
}

}  // namespace
}  // namespace Tessel::UI
