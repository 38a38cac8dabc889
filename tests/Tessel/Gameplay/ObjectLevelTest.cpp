// ObjectLevel: thresholds and carried-over experience, the order of its
// announcements, and its record in the preferences store under the object's
// name, across runs and between objects of the same name.
#include "Tessel/Gameplay/ObjectLevel.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Store/Preferences.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"
#include "Tessel/Gameplay/IObjectLevelListener.hpp"

namespace {

using Tessel::Gameplay::ObjectLevel;
using Journal = std::vector<std::string>;

// Plays ObjectLevel against a preferences store in a temporary folder, so that a later start can
// read what an earlier one wrote. Listener components and event handlers share one journal, whose
// order shows an event going out before the matching listener call. Make() adds the listener
// before the ObjectLevel and the handlers after it, so what is announced on creation is heard by
// the listener alone. Start() puts a new host on the same folder to stand for the next run;
// pointers from earlier Make() calls end with the old host.
class JournalListener : public Engine::Component, public Tessel::Gameplay::IObjectLevelListener {
 public:
  Journal* journal = nullptr;
  void OnLevelChanged(int level) override { journal->push_back("listener level " + std::to_string(level)); }
  void OnXpChanged(int xp) override { journal->push_back("listener xp " + std::to_string(xp)); }
  void OnLevelUp(int level) override { journal->push_back("listener up " + std::to_string(level)); }
};

class ObjectLevelTest : public ::testing::Test {
 protected:
  ObjectLevelTest() { Start(); }

  void Start() {
    // The old host has to be gone before the new one is built on the same folder; assigning alone
    // would construct the new one while the old one still lived.
    host.reset();
    Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
    options.saveDir = folder.Path().string();
    host = std::make_unique<Engine::Testing::TestHost>(options);
  }

  // An object with a journalling listener, then its object level.
  ObjectLevel* Make(const std::string& name) {
    Engine::GameObject* object = host->Create(name);
    // Set before the ObjectLevel is added, because that component announces its level while it is
    // being created and the listener writes through this pointer.
    object->AddComponent<JournalListener>()->journal = &journal;
    auto* level = object->AddComponent<ObjectLevel>();
    level->OnLevelChanged.Add([this](int l) { journal.push_back("level " + std::to_string(l)); });
    level->OnXpChanged.Add([this](int x) { journal.push_back("xp " + std::to_string(x)); });
    level->OnLevelUp.Add([this](int l) { journal.push_back("up " + std::to_string(l)); });
    return level;
  }

  Journal Take() { return std::exchange(journal, {}); }

  // Declared before the host, so it exists when the constructor calls Start() and is destroyed
  // only after the host is gone.
  Engine::Testing::TempFolder folder;
  std::unique_ptr<Engine::Testing::TestHost> host;
  Journal journal;
};

TEST_F(ObjectLevelTest, AFreshObjectStartsAtItsInitialLevelAnnouncingOnlyTheLevel) {
  ObjectLevel* level = Make("Hero");
  EXPECT_EQ(level->CurrentLevel(), 1);
  EXPECT_EQ(level->CurrentXp(), 0);
  // The threshold is initXp plus the level times addXpOnLevel, here 20 + 1 x 1 = 21.
  EXPECT_EQ(level->MaxXp(), 21);
  EXPECT_EQ(Take(), (Journal{"listener level 1"}));  // created before the test subscribed
  // The default of -1 would show a missing entry, so the level is stored on creation already. The
  // key is a fixed prefix followed by the object's name.
  EXPECT_EQ(Engine::Preferences::GetInt("CurrentLevelKeyHero", -1), 1);
}

TEST_F(ObjectLevelTest, ALargeGainLevelsUpOnceAPerThresholdAndCarriesTheRest) {
  ObjectLevel* level = Make("Hero");
  Take();
  level->AddXp(70);  // thresholds 21, 22, 23; 4 left over, below 24
  EXPECT_EQ(level->CurrentLevel(), 4);
  EXPECT_EQ(level->CurrentXp(), 4);
  // A level is announced completely before the next one begins, while the experience is announced
  // once, after the last level, with the final 4.
  EXPECT_EQ(Take(), (Journal{"level 2", "listener level 2", "up 2", "level 3", "listener level 3", "up 3", "level 4",
                             "listener level 4", "up 4", "xp 4", "listener xp 4"}));
}

TEST_F(ObjectLevelTest, LandingExactlyOnTheThresholdLeavesNoExperience) {
  ObjectLevel* level = Make("Hero");
  level->AddXp(20);
  EXPECT_EQ(level->CurrentXp(), 20);
  Take();
  // 20 is one short of the threshold of 21. The comparison includes equality, so 21 levels up and
  // 21 - 21 leaves 0.
  level->AddXp(1);
  EXPECT_EQ(level->CurrentLevel(), 2);
  EXPECT_EQ(level->CurrentXp(), 0);
  EXPECT_EQ(Take(), (Journal{"level 2", "listener level 2", "up 2", "xp 0", "listener xp 0"}));
}

TEST_F(ObjectLevelTest, ExperienceNeitherFallsBelowZeroNorWraps) {
  ObjectLevel* level = Make("Hero");
  level->AddXp(5);
  // 5 - 50 stops at 0, and no level is lost.
  level->AddXp(-50);
  EXPECT_EQ(level->CurrentLevel(), 1);
  EXPECT_EQ(level->CurrentXp(), 0);
  level->initXp = INT_MAX;  // the threshold at level 1 is twice the largest int
  level->addXpOnLevel = INT_MAX;
  // Leaves the experience one below INT_MAX, so the next gain would overflow and has to stop at
  // INT_MAX. The threshold, INT_MAX + 1 x INT_MAX, does not fit an int either; had it wrapped, it
  // would be -2 and the level could not stay at 1.
  level->AddXp(INT_MAX - 1);
  level->AddXp(INT_MAX);
  EXPECT_EQ(level->CurrentLevel(), 1);
  EXPECT_EQ(level->CurrentXp(), INT_MAX);
}

TEST_F(ObjectLevelTest, AThresholdOfNothingIsAnErrorNotAnEndlessLoop) {
  ObjectLevel* level = Make("Hero");
  level->initXp = -1;  // -1 + 1 x 1 = 0 at level 1
  // Taking away a threshold of 0 would never bring the experience below it, so levelling stops
  // with an error and the 10 points are kept.
  level->AddXp(10);
  EXPECT_EQ(level->CurrentLevel(), 1);
  EXPECT_EQ(level->CurrentXp(), 10);
  EXPECT_TRUE(host->log().Contains(Engine::LogLevel::Error, "must be above 0"));
}

TEST_F(ObjectLevelTest, ProgressIsStoredByNameAndReadInTheNextRun) {
  Make("Hero")->AddXp(70);
  Start();
  // Drops the entries of the first run, so that only the announcements made while loading remain.
  Take();
  ObjectLevel* again = Make("Hero");
  EXPECT_EQ(again->CurrentLevel(), 4);
  EXPECT_EQ(again->CurrentXp(), 4);
  // Stored experience is announced along with the level; a fresh object with none announces its
  // level only.
  EXPECT_EQ(Take(), (Journal{"listener level 4", "listener xp 4"}));
  EXPECT_EQ(Make("Villain")->CurrentLevel(), 1);  // another name, another record
}

TEST_F(ObjectLevelTest, ObjectsOfOneNameShareTheirRecordAndAreWarnedOf) {
  ObjectLevel* first = Make("Hero");
  // Created before the first one gains anything, so it holds level 1 and 0 xp in memory and does
  // not follow the first one's later progress.
  ObjectLevel* second = Make("Hero");
  EXPECT_TRUE(host->log().Contains(Engine::LogLevel::Warning, "two objects named \"Hero\" share one stored level"));
  first->AddXp(70);   // stored: level 4, 4 xp
  second->AddXp(1);   // its level did not change, so only the experience is written: 1
  Start();
  ObjectLevel* loaded = Make("Hero");
  EXPECT_EQ(loaded->CurrentLevel(), 4);
  EXPECT_EQ(loaded->CurrentXp(), 1);
}

TEST_F(ObjectLevelTest, SaveWritesBothValuesAgain) {
  ObjectLevel* level = Make("Hero");
  level->AddXp(3);
  // Overwrites the stored values behind the object's back. Save() must write the level 1 and 3 xp
  // held in memory, not take over the nines.
  Engine::Preferences::SetInt("CurrentLevelKeyHero", 9);
  Engine::Preferences::SetInt("CurrentXpKeyHero", 9);
  level->Save();
  EXPECT_EQ(Engine::Preferences::GetInt("CurrentLevelKeyHero"), 1);
  EXPECT_EQ(Engine::Preferences::GetInt("CurrentXpKeyHero"), 3);
}

}  // namespace
