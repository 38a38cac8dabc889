// The stores as components reach them: through the current runtime.
#include "Engine/Store/SaveStore.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "Engine/Store/Preferences.hpp"
#include "Engine/Store/SaveBatch.hpp"
#include "Engine/Store/SaveDatabase.hpp"
#include "Engine/Store/SaveLocation.hpp"
#include "Engine/Store/StoreSystem.hpp"
#include "QuietConsole.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"

namespace {
using Engine::Testing::TestHost;

// Options for a host that saves to a real file. Without a save folder of its own, a test host
// keeps its saves in memory.
Engine::RuntimeOptions SavingIn(const Engine::Testing::TempFolder& folder) {
  Engine::RuntimeOptions options = TestHost::DefaultOptions();
  options.saveDir = folder.Path().string();
  return options;
}

TEST(SaveStore, ValuesWrittenInOneRunAreReadInTheNext) {
  Engine::Testing::TempFolder folder;
  {
    TestHost host(SavingIn(folder));
    // Declared after the host, so it is destroyed first and ends while the runtime it writes to
    // still exists.
    Engine::SaveBatch batch;
    Engine::SaveStore::SetInt("CurrentWalletValueMoney", 250);
    Engine::SaveStore::SetBool("AchievementsKeyFirstWin", true);
    Engine::SaveStore::SetFloat("SaveItemKeyFloatVolume", 0.75f);
    Engine::Preferences::SetInt("StarsLevel 1", 3);
  }
  // The first host is gone by now, so these values can only come from the file in the shared
  // folder.
  TestHost host(SavingIn(folder));
  EXPECT_EQ(host.runtime().System<Engine::StoreSystem>()->Database().Path(), folder.File("save.sqlite"));
  EXPECT_EQ(Engine::SaveStore::GetInt("CurrentWalletValueMoney", 0), 250);
  EXPECT_TRUE(Engine::SaveStore::GetBool("AchievementsKeyFirstWin", false));
  EXPECT_EQ(Engine::SaveStore::GetFloat("SaveItemKeyFloatVolume", 1.0f), 0.75f);
  EXPECT_EQ(Engine::Preferences::GetInt("StarsLevel 1", 0), 3);
  EXPECT_EQ(Engine::Preferences::GetInt("StarsLevel 2", 0), 0);
  EXPECT_EQ(host.log().Count(Engine::LogLevel::Error), 0);
}

TEST(SaveStore, TestRuntimesKeepTheirSavesInMemory) {
  {
    TestHost host;
    EXPECT_TRUE(host.runtime().System<Engine::StoreSystem>()->Database().IsInMemory());
    Engine::SaveStore::SetInt("CurrentLevelKey", 5);
    EXPECT_EQ(Engine::SaveStore::GetInt("CurrentLevelKey", 1), 5);
  }
  // A second default host starts empty: the 5 stored above went away with the first runtime.
  TestHost host;
  EXPECT_EQ(Engine::SaveStore::GetInt("CurrentLevelKey", 1), 1);
}

TEST(SaveStore, WithNoRuntimeReadsGiveDefaultsAndAnErrorIsLogged) {
  const Engine::Testing::QuietConsole quiet;
  Engine::LogCapture log;
  // With no runtime there is no store to write to: the value is dropped, and the read below gives
  // its default of 4, not 1.
  Engine::SaveStore::SetInt("Lost", 1);
  EXPECT_EQ(Engine::SaveStore::GetInt("Lost", 4), 4);
  EXPECT_EQ(Engine::Preferences::GetInt("Lost", 6), 6);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no runtime runs"));
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  // A null value removes the variable, while an empty string sets it to empty; the cases below use
  // both. The old value is copied because the pointer from getenv may not survive a later setenv.
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = getenv(name)) _old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // A variable that did not exist before is removed again, not left behind empty.
  ~ScopedEnv() {
    if (_old) setenv(_name, _old->c_str(), 1);
    else unsetenv(_name);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
  const char* _name;
  std::optional<std::string> _old;
};

TEST(SaveLocation, TheFirstGivenPlaceWins) {
  struct Case {
    const char* option;
    const char* saveDirEnv;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // The option comes first, then the save folder variable, both used as given; XDG_DATA_HOME and
  // HOME get a subfolder added. Empty variables count as unset, and a relative XDG_DATA_HOME is
  // passed over, so the fifth case falls through to HOME. With nothing set the result is empty.
  const Case cases[] = {
      {"/opt/a", "/env", "/xdg", "/home/p", "/opt/a"},
      {"", "/env", "/xdg", "/home/p", "/env"},
      {"", nullptr, "/xdg", "/home/p", "/xdg/quenlock"},
      {"", "", "", "/home/p", "/home/p/.local/share/quenlock"},
      {"", nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/quenlock"},
      {"", nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // All three are set for every case and put back at the end of each pass, so neither the
    // machine's own environment nor an earlier case affects the result.
    ScopedEnv saveDir("QUENLOCK_SAVE_DIR", c.saveDirEnv), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(Engine::SaveLocation::Folder(c.option), c.expected);
  }
}

TEST(SaveLocation, TheFolderIsMadeWhenMissing) {
  Engine::Testing::TempFolder folder;
  // Two levels are missing, so the parent has to be made as well.
  const std::string nested = folder.File("a/b");
  EXPECT_EQ(Engine::SaveLocation::DatabasePath(nested), nested + "/save.sqlite");
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  // SQLite's name for an in-memory database passes through unchanged, with no file name added.
  EXPECT_EQ(Engine::SaveLocation::DatabasePath(":memory:"), ":memory:");
}

}  // namespace
