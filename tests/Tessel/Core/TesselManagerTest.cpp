// The root manager: one instance for the run, set-up and saving of every
// module below it in hierarchy order, the settings asset, focus, quit, scene
// loads and the debug reload key.
#include <gtest/gtest.h>

#include "../Support/KitFixture.hpp"
#include "Engine/Core/Application.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Core/TesselSettings.hpp"
#include "Tessel/Core/TesselTimeManager.hpp"
#include "Tessel/Modules/SceneLoaderSystem/SceneLoader.hpp"

namespace {

using namespace Tessel::Core;
using Engine::Key;
using Engine::LogLevel;
using Strings = std::vector<std::string>;
using Type = Engine::InputEvent::Type;

// Runs a root manager inside the kit's host and watches it from three sides: the probes append to
// this list, the recorder keeps the broadcasts it hears, and the host's log keeps the written
// lines. The list is shared by the whole file because the probes have no link to the running test,
// so the fixture's constructor empties it before each one. Where broadcasts are checked, the
// recorder starts listening after Boot(), so that nothing sent while booting is counted.
Strings calls;

// Writes down its object's name, so the order of the entries shows the order in which the manager
// walked the hierarchy.
class SetupProbe : public Engine::Component, public ISetup {
 public:
  void Setup(TesselManager&) override { calls.push_back("setup " + GameObject().Name()); }
};

class SaveProbe : public Engine::Component, public ISave {
 public:
  void Save() override { calls.push_back("save " + GameObject().Name()); }
};

// The star tells its entries from those of a plain probe on the same object: B yields both "save
// B*" and "save B".
class BothProbe : public Engine::Component, public ISetup, public ISave {
 public:
  void Setup(TesselManager&) override { calls.push_back("setup " + GameObject().Name() + "*"); }
  void Save() override { calls.push_back("save " + GameObject().Name() + "*"); }
};

class RootManager : public KitTest::KitFixture {
 protected:
  // The folder picks the test data the kit runs on, so a derived fixture can boot with other
  // assets.
  explicit RootManager(const std::string& folder = "kit") : KitFixture(folder) { calls.clear(); }
};

TEST_F(RootManager, SetsUpAndSavesEveryModuleBelowItInHierarchyOrder) {
  AddModule<SetupProbe>("A");
  Engine::GameObject& b = AddModuleObject("B");
  // Two saving components on one object: they are saved in the order they were added, "save B*"
  // before "save B".
  b.AddComponent<BothProbe>();
  b.AddComponent<SaveProbe>();
  // C hangs below B, so a depth-first walk reaches it after B and before D.
  AddModule<SetupProbe>("C", &b);
  b.SetActive(false);  // inactive modules are set up and saved too
  AddModule<SaveProbe>("D");
  Manager().frameRate = 30;
  Boot();
  EXPECT_EQ(calls, (Strings{"setup A", "setup B*", "setup C"}));
  // The time manager, A, B's BothProbe and C make four; B's SaveProbe and D only save and are not
  // in this list.
  ASSERT_EQ(Manager().Setups().size(), 4u);
  EXPECT_EQ(Manager().Setups()[0], TesselTimeManager::Instance());  // on the root itself, first
  EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
  // Drops the set-up entries, so that the next comparison sees saves alone.
  calls.clear();
  recorder.Listen();
  Manager().Save();
  EXPECT_EQ(calls, (Strings{"save B*", "save B", "save D"}));
  EXPECT_EQ(recorder.heard, Strings{"action Save"});
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "<color=White>Save</color>"));
  // This line closes its tag with a capital C and the one above with a small one. The match is on
  // exact text, so both spellings have to stay as they are.
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Action => <color=White>Save</Color>"));
}

TEST_F(RootManager, IsTheOneInstanceAndSurvivesSceneLoads) {
  Boot();
  EXPECT_EQ(TesselManager::Instance(), &Manager());
  // Boot() leaves the root in the persistent scene, which is why loading "Play" at the end of this
  // test does not take it away.
  EXPECT_EQ(Root().Scene(), &host.runtime().PersistentScene());
  recorder.Listen();

  // A second root, as when the first scene is loaded again: it goes with its modules.
  Engine::GameObject* second = host.Create("Tessel Again");
  // Inactive until its manager and child module are in place, so that the second root wakes up
  // with its whole subtree.
  second->SetActive(false);
  second->AddComponent<TesselManager>();
  Engine::GameObject* module = host.Create("Module", second);
  module->AddComponent<SetupProbe>();
  // The reference turns false once the object is destroyed, which a raw pointer could not show.
  Engine::Ref<Engine::GameObject> secondRef(second);
  second->SetActive(true);
  host.Frames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(TesselManager::Instance(), &Manager());
  // The recorder was registered before the second root appeared; had that root cleared the event's
  // listeners on waking, it would be gone.
  EXPECT_TRUE(GameActionEvent::HasListener(&recorder));  // no second reset

  ASSERT_TRUE(Engine::SceneManager::Get().LoadScene("Play"));
  EXPECT_EQ(TesselManager::Instance(), &Manager());
}

// tests/data/good has no Settings asset.
struct NoSettings : RootManager {
  NoSettings() : RootManager("good") {}
};

TEST_F(NoSettings, IsAnErrorAndSetUpGoesOn) {
  AddModule<SetupProbe>("A");
  Boot();
  const char* line =
      "Settings Not found in resources folder!, please insure you have the Tessel settings in the resources folder";
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, line));
  EXPECT_EQ(calls, Strings{"setup A"});
  // Emptied so that the next match can only come from the second request.
  host.log().Clear();
  EXPECT_EQ(Manager().Settings(), nullptr);  // asked again, said again
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, line));
}

TEST_F(RootManager, SettingsAndThePrivacyPolicy) {
  Boot();
  ASSERT_NE(Manager().Settings(), nullptr);
  EXPECT_EQ(Manager().Settings()->GameName(), "Kit Test");
  EXPECT_EQ(Manager().Settings()->FacebookLink(), "https://kit.example/privacy");  // falls back
  std::vector<std::string> opened;
  Engine::Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Manager().OpenPrivacyPolicy();
  // The opener is global and captures the local `opened` by reference, so it has to be removed
  // before this test returns.
  Engine::Application::SetUrlOpener(nullptr);
  EXPECT_EQ(opened, Strings{"https://kit.example/privacy"});
}

TEST_F(RootManager, FocusLostBroadcastsThenSavesAndQuitSavesAlone) {
  AddModule<SaveProbe>("Saver");
  Boot();
  recorder.Listen();
  Queue(Engine::InputEvent{Type::FocusLost});
  host.Frames(1);
  // Losing focus sends its own action first and the save follows; the module below is saved once.
  EXPECT_EQ(recorder.heard, (Strings{"action LostFocus", "action Save"}));
  EXPECT_EQ(calls, Strings{"save Saver"});
  Queue(Engine::InputEvent{Type::FocusGained});
  host.Frames(1);
  EXPECT_EQ(recorder.heard.back(), "action RegainFocus");
  // Still the one save from losing focus: regaining it only broadcasts.
  EXPECT_EQ(calls.size(), 1u);
  recorder.heard.clear();
  host.runtime().NotifyQuit();
  EXPECT_EQ(recorder.heard, Strings{"action Save"});
  // One save from the lost focus and one from quitting make two, and quitting sends no focus
  // action.
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(RootManager, SceneLoadsBecomeActionsWithTheirLine) {
  Boot();
  recorder.Listen();
  ASSERT_TRUE(Engine::SceneManager::Get().LoadScene("Boot"));
  EXPECT_EQ(recorder.heard, Strings{"action SceneLoaded"});
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "On Scene Loaded <color=White>Boot</color> load mode => Single"));
  // A scene load has its own line, so the general "Action =>" line is not written for it as well.
  EXPECT_FALSE(host.log().Contains("Action => <color=White>SceneLoaded"));
  Manager().SetEnabled(false);  // unsubscribed while disabled
  ASSERT_TRUE(Engine::SceneManager::Get().LoadScene("Boot"));
  // The second load went unheard, so the count stays at the one action from the first.
  EXPECT_EQ(recorder.heard.size(), 1u);
}

TEST_F(RootManager, DebugModeOffWritesNoLinesButBroadcasts) {
  // The first argument is the debug mode and the second, where given, the debug control that
  // enables the reload key.
  Boot(false);
  recorder.Listen();
  Manager().Save();
  ASSERT_TRUE(Engine::SceneManager::Get().LoadScene("Boot"));
  EXPECT_EQ(recorder.heard, (Strings{"action Save", "action SceneLoaded"}));
  EXPECT_FALSE(host.log().Contains("Save</color>"));
  EXPECT_FALSE(host.log().Contains("On Scene Loaded"));
}

TEST_F(RootManager, ShiftRReloadsTheSceneOnlyWithDebugControl) {
  AddStandardModules();
  Boot(true, true);
  // Loaded before the recorder listens, so its own SceneLoaded stays out of the list and the
  // reload has a named scene to come back to.
  ASSERT_TRUE(Engine::SceneManager::Get().LoadScene("Boot"));
  recorder.Listen();
  PressInFrame({Key::R});  // R alone does nothing
  EXPECT_TRUE(recorder.heard.empty());
  PressInFrame({Key::LeftShift, Key::R});  // without a cover the load starts at once
  EXPECT_EQ(recorder.heard, (Strings{"action ReloadCurrentScene", "action SceneLoaded"}));
  EXPECT_EQ(host.runtime().ActiveScene().Name(), "Boot");
}

// Built straight on the kit's fixture, since no probe and so no call list is needed here.
struct NoDebugControl : KitTest::KitFixture {};

TEST_F(NoDebugControl, ShiftRDoesNothing) {
  AddStandardModules();
  Boot(true, false);
  recorder.Listen();
  PressInFrame({Key::LeftShift, Key::R});
  // Extra frames, so that a reload starting late would still be noticed.
  host.Frames(3);
  EXPECT_TRUE(recorder.heard.empty());
  EXPECT_FALSE(Tessel::Modules::SceneLoaderSystem::SceneLoader::Instance()->IsTransitioning());
}

}  // namespace
