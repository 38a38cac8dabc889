// Achievements booted by the kit's root: a jump achievement completes once,
// is announced and saved under its key; its count continues in the next run;
// a reached one reads and writes no count; a save writes only what changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"
#include "Tessel/Core/TesselManager.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementManager.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementsNotification.hpp"
#include "Tessel/Modules/AchievementSystem/JumpAchievement.hpp"

namespace {

using namespace Tessel::Modules::AchievementSystem;

// Fills in the fields a scene would set. The name decides the key the completion is saved under,
// as in AchievementsKeyJumper, and the description is the text announced; the count is saved under
// JumpCount whatever the name.
class Jumps : public JumpAchievement {
 public:
  Jumps(std::string name, int count) {
    achievementName = std::move(name);
    description = "Jumped " + std::to_string(count) + " times";
    jumpCount = count;
  }
};

// One announcement as the hook received it, kept so that tests can count them.
struct Shown {
  std::string text;
  float seconds;
};

// Each Boot is one run of the game on the same save folder, so a test can leave progress in one
// run and look for it in the next. Announcements from all runs of a test collect in shown.
class AchievementTest : public ::testing::Test {
 protected:
  AchievementTest() {
    AchievementsNotification::SetShow([this](const std::string& text, float seconds) {
      shown.push_back({text, seconds});
    });
  }
  // The hook is static and holds this fixture, so it must not outlast it.
  ~AchievementTest() override { AchievementsNotification::SetShow(nullptr); }

  // A fresh run whose root manager sets up the given achievements, in order.
  void Boot(std::vector<JumpAchievement*> achievements) {
    // The old runtime goes before a new one opens the same folder.
    host.reset();
    Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
    options.saveDir = folder.Path().string();
    host = std::make_unique<Engine::Testing::TestHost>(options);
    // The tree is built whole, with the list filled, before Adopt hands it to the runtime.
    auto root = std::make_unique<Engine::GameObject>("Kit");
    root->AddComponent<Tessel::Core::TesselManager>();
    auto module = std::make_unique<Engine::GameObject>("Achievements");
    auto* manager = module->AddComponent<AchievementManager>();
    for (JumpAchievement* a : achievements) manager->allAchievements.emplace_back(a);
    module->AddComponent<AchievementsNotification>();
    root->AddChild(std::move(module));
    host->runtime().Adopt(std::move(root));
  }
  void Save() { Tessel::Core::TesselManager::Instance()->Save(); }
  static void Jump(JumpAchievement& a, int times) {
    for (int i = 0; i < times; ++i) a.AddJump();
  }

  // Declared before host, so destroyed after it: the folder is there as long as a runtime saves
  // into it.
  Engine::Testing::TempFolder folder;
  std::unique_ptr<Engine::Testing::TestHost> host;
  std::vector<Shown> shown;
};

TEST_F(AchievementTest, TheLastJumpCompletesOnceAnnouncesAndIsSavedUnderItsKey) {
  Jumps twenty("Jumper", 20);
  Boot({&twenty});
  int achieved = 0;
  twenty.OnAchieved.Add([&] { ++achieved; });
  Jump(twenty, 19);
  EXPECT_FALSE(twenty.IsAchieved());
  twenty.AddJump();
  EXPECT_TRUE(twenty.IsAchieved());
  EXPECT_TRUE(host->log().Contains("Complete Jumper"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Jumped 20 times");
  EXPECT_FLOAT_EQ(shown[0].seconds, 2.0f);

  Jump(twenty, 5);  // reached: nothing more happens
  EXPECT_EQ(achieved, 1);
  EXPECT_EQ(shown.size(), 1u);

  // Reaching the goal changes only the object; the store hears of it at the save.
  EXPECT_FALSE(Engine::SaveStore::GetBool("AchievementsKeyJumper"));  // not before the save
  Save();
  EXPECT_TRUE(Engine::SaveStore::GetBool("AchievementsKeyJumper"));
}

TEST_F(AchievementTest, CountedJumpsAreSavedAndContinueInTheNextRun) {
  Jumps twenty("Jumper", 20);
  Boot({&twenty});
  Jump(twenty, 7);
  Save();
  EXPECT_EQ(Engine::SaveStore::GetInt("JumpCount"), 7);

  // A new object that starts without jumps, so the 7 can only come from the store. 7 + 12 = 19 is
  // then one short of 20.
  Jumps again("Jumper", 20);
  Boot({&again});
  EXPECT_EQ(again.JumpedCount(), 7);
  Jump(again, 12);
  EXPECT_FALSE(again.IsAchieved());
  again.AddJump();
  EXPECT_TRUE(again.IsAchieved());
}

// What another writer left under the keys stays until something changes again.
TEST_F(AchievementTest, ASaveWritesOnlyWhatChangedSinceTheLastSave) {
  Jumps three("Three", 3), ten("Ten", 10);
  Boot({&three, &ten});
  Jump(three, 3);
  Jump(ten, 4);
  Save();
  ASSERT_TRUE(Engine::SaveStore::GetBool("AchievementsKeyThree"));
  ASSERT_EQ(Engine::SaveStore::GetInt("JumpCount"), 4);
  // Both values differ from what the achievements hold, true and 4, so a needless write would
  // show.
  Engine::SaveStore::SetBool("AchievementsKeyThree", false);
  Engine::SaveStore::SetInt("JumpCount", 99);
  Save();
  EXPECT_FALSE(Engine::SaveStore::GetBool("AchievementsKeyThree")) << "the completion was written once";
  EXPECT_EQ(Engine::SaveStore::GetInt("JumpCount"), 99) << "the count did not change";
  // The fifth jump makes the count worth writing again, and it goes out as 5 from memory, not as
  // 99 + 1.
  ten.AddJump();
  Save();
  EXPECT_EQ(Engine::SaveStore::GetInt("JumpCount"), 5);
  EXPECT_FALSE(Engine::SaveStore::GetBool("AchievementsKeyThree"));
}

TEST_F(AchievementTest, AStoredCompletionIgnoresJumpsAndTheStoredCount) {
  Jumps before("Hopper", 5), five("Hopper", 5);
  // This first run only provides a store to write the values into.
  Boot({&before});
  Engine::SaveStore::SetBool("AchievementsKeyHopper", true);
  Engine::SaveStore::SetInt("JumpCount", 3);
  Boot({&five});
  EXPECT_TRUE(five.IsAchieved());
  EXPECT_EQ(five.JumpedCount(), 0);
  Jump(five, 10);
  EXPECT_EQ(five.JumpedCount(), 0);
  EXPECT_TRUE(shown.empty());
}

TEST_F(AchievementTest, AReachedAchievementLeavesTheSharedCountToTheOthers) {
  // The reached one saves after the one still counting: its old count must not win.
  Jumps ten("Ten", 10), three("Three", 3);
  Boot({&ten, &three});
  Jump(three, 3);
  Jump(ten, 3);
  EXPECT_TRUE(three.IsAchieved());
  // Until here both stand at 3; now ten has 5, so a late write by three would put 3 in the store.
  Jump(ten, 2);
  Save();
  EXPECT_EQ(Engine::SaveStore::GetInt("JumpCount"), 5);
  EXPECT_TRUE(Engine::SaveStore::GetBool("AchievementsKeyThree"));
  EXPECT_FALSE(Engine::SaveStore::GetBool("AchievementsKeyTen"));
}

TEST_F(AchievementTest, WithoutTheNotificationModuleTheAnnouncementIsLogged) {
  // The component is still booted; taking away the hook is what sends the text to the log.
  AchievementsNotification::SetShow(nullptr);
  Jumps one("Once", 1);
  Boot({&one});
  one.AddJump();
  EXPECT_TRUE(host->log().Contains("Achievement => Jumped 1 times"));
}

}  // namespace
