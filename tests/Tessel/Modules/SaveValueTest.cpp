// Saved values: defaults, limits on load and on set, announcements on every
// write, and saving only what changed.
#include <gtest/gtest.h>

#include "../Support/KitFixture.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Modules/SaveValueSystem/SaveValueBool.hpp"
#include "Tessel/Modules/SaveValueSystem/SaveValueFloat.hpp"
#include "Tessel/Modules/SaveValueSystem/SaveValueInt.hpp"
#include "Tessel/Modules/SaveValueSystem/SaveValueManager.hpp"

namespace {

using namespace Tessel::Modules::SaveValueSystem;

// Boots a manager with one bool, one int and one float value and compares what they hold with what
// is in the store. Loading happens during the boot, so stored values, changed ids and listeners
// meant to hear the load must be in place before BootWithValues. After that, a set limits the
// value, announces it and writes it to the store at once.
class SavedValues : public KitTest::KitFixture {
 protected:
  SavedValues() {
    sound.itemID = "Sound";
    level.itemID = "Level";
    volume.itemID = "Volume";
  }
  // The manager gets plain pointers to the fixture's members, which stay owned by the fixture.
  void BootWithValues() {
    auto& manager = AddModule<SaveValueManager>("SaveValueManager");
    manager.saveValues = {&sound, &level, &volume};
    Boot();
  }
  SaveValueBool sound;
  SaveValueInt level;
  SaveValueFloat volume;
};

TEST_F(SavedValues, NothingStoredGivesTheDefaults) {
  BootWithValues();
  EXPECT_TRUE(sound.CurrentValue());
  EXPECT_EQ(level.CurrentValue(), 5);
  EXPECT_FLOAT_EQ(volume.CurrentValue(), 1.0f);
  Manager().Save();  // only loaded: nothing written
  // The fallback of -1 lies outside the level's limits of 0 to 10, so reading it back proves that
  // the key is absent.
  EXPECT_EQ(Engine::SaveStore::GetInt("SaveItemKeyIntLevel", -1), -1);
}

TEST_F(SavedValues, StoredValuesOutsideTheLimitsLoadLimitedAndStayUnwritten) {
  Engine::SaveStore::SetInt("SaveItemKeyIntLevel", 12);
  Engine::SaveStore::SetFloat("SaveItemKeyFloatVolume", -0.5f);
  Engine::SaveStore::SetBool("SaveItemKeyBoolSound", false);
  std::vector<int> announced;
  // Added before the boot, so it hears the load, which announces the limited 10 and not the stored
  // 12.
  level.OnValueChanged.Add([&](int value) { announced.push_back(value); });
  BootWithValues();
  EXPECT_EQ(level.CurrentValue(), 10);
  EXPECT_EQ(announced, std::vector<int>{10});
  EXPECT_FLOAT_EQ(volume.CurrentValue(), 0.0f);
  EXPECT_FALSE(sound.CurrentValue());
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "the stored 12 is outside its limits, using 10"));
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "the stored -0.500000 is outside its limits, using 0.000000"));
  EXPECT_EQ(host.log().Count(Engine::LogLevel::Warning), 2);
  Manager().Save();
  // Limiting on load does not count as a change, so Save leaves the 12 alone. Only the SetValue
  // below replaces it, with -4 held at 0.
  EXPECT_EQ(Engine::SaveStore::GetInt("SaveItemKeyIntLevel"), 12);
  level.SetValue(-4);
  EXPECT_EQ(level.CurrentValue(), 0);
  Manager().Save();
  EXPECT_EQ(Engine::SaveStore::GetInt("SaveItemKeyIntLevel"), 0);
}

TEST_F(SavedValues, EverySetAnnouncesAndMarksEvenTheSameValue) {
  BootWithValues();
  std::vector<bool> announced;
  // Added after the boot, so the list holds the three sets alone, without the load's announcement.
  sound.OnValueChanged.Add([&](bool value) { announced.push_back(value); });
  sound.SetValue(true);
  // The value was already true by default, yet the set marks it, and the mark stays until the
  // manager saves.
  EXPECT_TRUE(sound.HasChanged());
  Manager().Save();
  EXPECT_FALSE(sound.HasChanged());
  EXPECT_TRUE(Engine::SaveStore::GetBool("SaveItemKeyBoolSound", false));
  sound.Toggle();
  sound.Toggle();  // set and back: written all the same
  Manager().Save();
  EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));
  volume.SetValue(0.25f);
  volume.SetValue(0.25f);
  Manager().Save();
  EXPECT_FLOAT_EQ(Engine::SaveStore::GetFloat("SaveItemKeyFloatVolume"), 0.25f);
}

// A game killed right after a setting changed keeps it: no save is needed.
TEST_F(SavedValues, ASettingReachesTheStoreAsSoonAsItChanges) {
  BootWithValues();
  sound.Toggle();
  level.SetValue(7);
  volume.SetValue(0.3f);
  // Each fallback differs from the expected value, so a key that was never written fails the
  // check.
  EXPECT_FALSE(Engine::SaveStore::GetBool("SaveItemKeyBoolSound", true));
  EXPECT_EQ(Engine::SaveStore::GetInt("SaveItemKeyIntLevel", -1), 7);
  EXPECT_FLOAT_EQ(Engine::SaveStore::GetFloat("SaveItemKeyFloatVolume", -1.0f), 0.3f);
  level.SetValue(99);  // stored as limited
  EXPECT_EQ(Engine::SaveStore::GetInt("SaveItemKeyIntLevel", -1), 10);
}

TEST_F(SavedValues, TypesNeverShareAKey) {
  // The key joins a prefix for the type with the id, so one id still gives three keys. It must be
  // changed before the boot, which loads by key.
  sound.itemID = level.itemID = volume.itemID = "Same";
  BootWithValues();
  sound.SetValue(false);
  level.SetValue(7);
  volume.SetValue(0.5f);
  Manager().Save();
  EXPECT_FALSE(Engine::SaveStore::GetBool("SaveItemKeyBoolSame", true));
  EXPECT_EQ(Engine::SaveStore::GetInt("SaveItemKeyIntSame"), 7);
  EXPECT_FLOAT_EQ(Engine::SaveStore::GetFloat("SaveItemKeyFloatSame"), 0.5f);
}

}  // namespace
