// What the save database does with a file it cannot use as it is: a damaged
// one is set aside and what can be read of it is kept; a healthy one that may
// not be written is read and played from memory, where it lies untouched.
// Either way the player gets a notice.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Store/SaveDatabase.hpp"
#include "Engine/Store/SqliteConnection.hpp"
#include "QuietConsole.hpp"
#include "TempFolder.hpp"

namespace {
using Engine::LogLevel;
using Engine::SaveDatabase;
namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveRecovery : public ::testing::Test {
 protected:
  Engine::Testing::QuietConsole quiet;

  std::string DatabaseFile() const { return folder.File(SaveDatabase::kFileName); }
  int AsideFiles() const {
    int found = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      found += entry.path().filename().string().starts_with("save.sqlite.corrupt-");
    return found;
  }
  // The progress of a player some way into the game.
  void WriteProgress(const std::string& path) {
    SaveDatabase db(path);
    ASSERT_FALSE(db.IsInMemory());
    db.SetInt("CurrentLevelKey", 8);
    db.SetInt("CurrentWalletValueMoney", 75);
    db.SetPreference("StarsLevel 7", 3);
  }
  void ExpectProgress(SaveDatabase& db) {
    EXPECT_EQ(db.GetInt("CurrentLevelKey", 1), 8);
    EXPECT_EQ(db.GetInt("CurrentWalletValueMoney", 0), 75);
    EXPECT_EQ(db.GetPreference("StarsLevel 7", 0), 3);
  }
  void ExpectOneLineEach() {
    for (const Engine::LogEntry& entry : log.Entries())
      EXPECT_EQ(entry.message.find('\n'), std::string::npos) << entry.message;
  }

  Engine::Testing::TempFolder folder;
  Engine::LogCapture log;
};

// SQLite opens a database whose -shm file it can only read, and then every
// write fails: the file is read, played from memory and left as it is.
TEST_F(SaveRecovery, ASaveThatCannotBeWrittenIsPlayedFromMemoryAndKept) {
  WriteProgress(DatabaseFile());
  const std::string before = ReadWhole(DatabaseFile());
  fs::create_directory(DatabaseFile() + "-shm");
  {
    SaveDatabase db(DatabaseFile());
    EXPECT_TRUE(db.IsInMemory());
    ExpectProgress(db);
    EXPECT_EQ(db.PlayerNotice(), SaveDatabase::kNoticeReadOnly);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "read 3 values from it, and saves stay in memory for this run"));
    db.SetInt("CurrentLevelKey", 9);  // this run's progress, in memory
    EXPECT_EQ(db.GetInt("CurrentLevelKey", 1), 9);
  }
  EXPECT_EQ(ReadWhole(DatabaseFile()), before);
  EXPECT_EQ(AsideFiles(), 0);
  fs::remove(DatabaseFile() + "-shm");
  SaveDatabase later(DatabaseFile());
  EXPECT_FALSE(later.IsInMemory());
  EXPECT_EQ(later.PlayerNotice(), "");
  ExpectProgress(later);
  ExpectOneLineEach();
}

// A real full disk, on a small memory file system (root only: skipped where none can be mounted).
TEST_F(SaveRecovery, AFullDiskKeepsTheSaveWhereItIs) {
  const std::string disk = folder.File("disk");
  fs::create_directory(disk);
  if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here";
  const std::string file = disk + "/" + SaveDatabase::kFileName;
  WriteProgress(file);
  {
    std::ofstream fill(disk + "/fill", std::ios::binary);
    const std::string block(4096, 'x');
    while (fill.write(block.data(), block.size()) && fill.flush()) {}
  }
  {
    SaveDatabase db(file);
    EXPECT_TRUE(db.IsInMemory());
    ExpectProgress(db);
    EXPECT_EQ(db.PlayerNotice(), SaveDatabase::kNoticeDiskFull);
  }
  EXPECT_TRUE(fs::exists(file));
  fs::remove(disk + "/fill");
  {
    SaveDatabase freed(file);  // space again: the same save, written to as before
    EXPECT_FALSE(freed.IsInMemory());
    ExpectProgress(freed);
  }
  EXPECT_EQ(umount(disk.c_str()), 0);
}

// One bad page: the file goes aside, and every key SQLite can still read comes back.
TEST_F(SaveRecovery, ADamagedSaveIsSetAsideAndWhatCanBeReadIsKept) {
  const int keys = 400;
  {
    SaveDatabase db(DatabaseFile());
    for (int i = 0; i < keys; ++i) db.SetInt("Key" + std::string(40, 'k') + std::to_string(1000 + i), i);
  }
  const auto pageSize = std::stoul(Engine::SqliteConnection(DatabaseFile()).QueryText("PRAGMA page_size"));
  const auto pages = fs::file_size(DatabaseFile()) / pageSize;
  ASSERT_GE(pages, 6u);
  {
    std::fstream file(DatabaseFile(), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(pageSize * (pages / 2)));
    const std::string garbage(pageSize, '\xa5');
    file.write(garbage.data(), garbage.size());
  }
  SaveDatabase db(DatabaseFile());
  EXPECT_FALSE(db.IsInMemory());
  EXPECT_EQ(AsideFiles(), 1);
  EXPECT_EQ(db.PlayerNotice(), SaveDatabase::kNoticeRecovered);
  int kept = 0;
  for (int i = 0; i < keys; ++i) {
    const int value = db.GetInt("Key" + std::string(40, 'k') + std::to_string(1000 + i), -1);
    if (value == -1) continue;
    EXPECT_EQ(value, i);
    ++kept;
  }
  EXPECT_GT(kept, keys / 2) << "the keys before and after the bad page";
  EXPECT_LT(kept, keys);
  EXPECT_GE(db.GetInt("Key" + std::string(40, 'k') + "1000", -1), 0);
  EXPECT_GE(db.GetInt("Key" + std::string(40, 'k') + std::to_string(1000 + keys - 1), -1), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "recovered " + std::to_string(kept) + " values from it"));
  ExpectOneLineEach();
}

// Files that are no save at all: set aside with nothing to recover, never
// opened as a database (a FIFO would block the game before its first frame).
TEST_F(SaveRecovery, AFileThatIsNoDatabaseIsSetAsideAndThePlayerTold) {
  const struct {
    const char* name;
    void (*make)(const std::string& path);
  } cases[] = {
      {"text", [](const std::string& path) { std::ofstream(path) << "not a database at all\n"; }},
      {"FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
      {"folder", [](const std::string& path) { fs::create_directory(path); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Testing::TempFolder own;
    const std::string path = own.File(SaveDatabase::kFileName);
    c.make(path);
    alarm(30);  // a blocked open ends the test run instead of hanging it
    SaveDatabase db(path);
    alarm(0);
    EXPECT_FALSE(db.IsInMemory());
    EXPECT_EQ(db.PlayerNotice(), SaveDatabase::kNoticeSetAside);
    db.SetInt("CurrentLevelKey", 2);
    EXPECT_EQ(db.GetInt("CurrentLevelKey", 1), 2);
  }
}

TEST_F(SaveRecovery, AnEmptyFileIsANewSaveWithAWarning) {
  std::ofstream(DatabaseFile()).close();
  SaveDatabase db(DatabaseFile());
  EXPECT_FALSE(db.IsInMemory());
  EXPECT_EQ(db.PlayerNotice(), "");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save database " + DatabaseFile() + " is an empty file"));
  EXPECT_EQ(AsideFiles(), 0);
}

// A journal of another save beside a restored file: SQLite replays it, and the log says so.
TEST_F(SaveRecovery, AJournalLeftBesideTheFileIsReportedAsItIsReplayed) {
  Engine::Testing::TempFolder other;
  const std::string otherFile = other.File(SaveDatabase::kFileName);
  {
    SaveDatabase db(otherFile);
    Engine::SqliteConnection holder(otherFile);  // keeps the journal from being folded in at close
    holder.Execute("PRAGMA wal_autocheckpoint = 0");
    db.SetInt("CurrentLevelKey", 3);
    fs::copy_file(otherFile + "-wal", DatabaseFile() + "-wal");
  }
  WriteProgress(DatabaseFile() + ".restored");
  fs::rename(DatabaseFile() + ".restored", DatabaseFile());
  log.Clear();
  SaveDatabase db(DatabaseFile());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Save database " + DatabaseFile() + ": replaying the journal"));
}

// A value of the right kind that does not fit it names the value, not the kind twice.
TEST_F(SaveRecovery, AValueOutsideItsKindSaysWhatItHolds) {
  { SaveDatabase db(DatabaseFile()); }
  Engine::SqliteConnection(DatabaseFile())
      .Execute("INSERT INTO save_values VALUES ('Big', 'int', 4294967296), ('Two', 'bool', 2);"
               "INSERT INTO preferences VALUES ('StarsLevel 1', -4294967296);");
  SaveDatabase db(DatabaseFile());
  EXPECT_EQ(db.GetInt("Big", 7), 7);
  EXPECT_TRUE(db.GetBool("Two", true));
  EXPECT_EQ(db.GetPreference("StarsLevel 1", 0), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save key \"Big\" holds the int 4294967296, outside 32 bits"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save key \"Two\" holds the bool 2, not 0 or 1"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Preference \"StarsLevel 1\" holds the int -4294967296, outside 32 bits"));
}

}  // namespace
