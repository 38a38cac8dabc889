/*
 * Runs SaveDatabase against real SQLite files in a temporary folder and checks what a later or
 * second connection reads back. Many tests write inside an inner block, so that the database is
 * closed before the same path is opened again. The captured log is the other half of the evidence:
 * it tells an ordinary absent key from a type mismatch, and a file opened as it stands from one
 * that was set aside. The later tests start from files or folders that SaveDatabase cannot use and
 * check that it still stores values.
 */
#include "Engine/Store/SaveDatabase.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Store/SaveBatch.hpp"
#include "Engine/Store/SqliteConnection.hpp"
#include "QuietConsole.hpp"
#include "TempFolder.hpp"

namespace {
using Engine::LogLevel;
using Engine::SaveDatabase;

class SaveDatabaseTest : public ::testing::Test {
 protected:
  Engine::Testing::QuietConsole quiet;

  std::string DatabaseFile() const { return folder.File(SaveDatabase::kFileName); }
  // Matches by prefix, so a journal set aside with its database is counted as a second file. The
  // prefix spells out the database's file name and has to change together with kFileName.
  // Directory order is unspecified, so callers must not rely on the order of the result.
  std::vector<std::filesystem::path> AsideFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      if (entry.path().filename().string().starts_with("save.sqlite.corrupt-")) found.push_back(entry.path());
    return found;
  }

  Engine::Testing::TempFolder folder;
  Engine::LogCapture log;
};

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, so a missing file shows up as a
  // difference in content.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // a test opens it as a database.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(SaveDatabaseTest, ValuesSurviveClosingAndReopening) {
  {
    SaveDatabase db(DatabaseFile());
    db.SetInt("CurrentLevelKey", 7);
    // The lowest int is built by subtraction because the literal 2147483648 does not fit in an
    // int.
    db.SetInt("Negative", -2147483647 - 1);
    db.SetBool("ItemOpenBlue", true);
    db.SetBool("ItemOpenRed", false);
    db.SetFloat("SaveItemKeyFloatVolume", 0.35f);
    db.SetPreference("CurrentLevelKey", 3);  // same key in the other store
    db.SetInt("Rewritten", 1);
    db.SetInt("Rewritten", 2);
  }
  SaveDatabase db(DatabaseFile());
  EXPECT_FALSE(db.IsInMemory());
  // Each default passed here differs from the stored value, so a lost key cannot pass for a saved
  // one.
  EXPECT_EQ(db.GetInt("CurrentLevelKey", 1), 7);
  EXPECT_EQ(db.GetInt("Negative", 0), -2147483647 - 1);
  EXPECT_TRUE(db.GetBool("ItemOpenBlue", false));
  EXPECT_FALSE(db.GetBool("ItemOpenRed", true));
  // Exact comparison is meant: 0.35f has no exact binary form, so this holds only if storing it
  // loses no bits of the float.
  EXPECT_EQ(db.GetFloat("SaveItemKeyFloatVolume", 1.0f), 0.35f);
  EXPECT_EQ(db.GetPreference("CurrentLevelKey", 0), 3);
  EXPECT_EQ(db.GetInt("Rewritten", 0), 2);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(SaveDatabaseTest, TheFileIsKeptInWriteAheadLogMode) {
  SaveDatabase db(DatabaseFile());
  db.SetInt("CurrentLevelKey", 2);
  // The journal mode is stored in the file: any other connection sees it.
  EXPECT_EQ(Engine::SqliteConnection(DatabaseFile()).QueryText("PRAGMA journal_mode"), "wal");
  // SQLite removes this file when the last connection closes cleanly. It is still there because db
  // stays open after the temporary connection above has gone.
  EXPECT_TRUE(std::filesystem::exists(DatabaseFile() + "-wal"));
}

TEST_F(SaveDatabaseTest, AbsentKeysReadTheirDefaults) {
  SaveDatabase db(DatabaseFile());
  db.SetInt("Other", 9);
  db.SetPreference("OnlyAPreference", 4);
  EXPECT_EQ(db.GetInt("CurrentLevelKey", 1), 1);
  EXPECT_TRUE(db.GetBool("ItemOpenFree", true));
  EXPECT_EQ(db.GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(db.GetPreference("StarsLevel 7", 0), 0);
  EXPECT_EQ(db.GetInt("OnlyAPreference", -1), -1);  // the stores are apart
  // Reading an absent key is ordinary and logs nothing, unlike reading a key under the wrong type.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SaveDatabaseTest, AKeyReadAsAnotherTypeIsAbsentWithAWarning) {
  SaveDatabase db(DatabaseFile());
  db.SetFloat("AFloat", 2.0f);
  db.SetInt("AnInt", 1);
  db.SetBool("ABool", true);
  EXPECT_EQ(db.GetInt("AFloat", 5), 5);
  // Bool and int are separate types here: a stored 1 does not read as true, nor a stored true as
  // 1.
  EXPECT_EQ(db.GetBool("AnInt", false), false);
  EXPECT_EQ(db.GetFloat("ABool", 0.25f), 0.25f);
  EXPECT_EQ(db.GetInt("ABool", 8), 8);
  // One warning for each of the four mismatched reads above.
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save key \"AFloat\" holds float, not int"));
  // The values themselves are untouched and read back with their own type.
  EXPECT_EQ(db.GetFloat("AFloat", 0.0f), 2.0f);
  EXPECT_EQ(db.GetInt("AnInt", 0), 1);
  EXPECT_TRUE(db.GetBool("ABool", false));
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

TEST_F(SaveDatabaseTest, KeysAreDataNotSql) {
  // Pasted into a statement as text, this key would close the string literal and drop the table
  // that holds "Kept".
  const std::string hostile = "x'); DROP TABLE save_values; --\"";
  {
    SaveDatabase db(DatabaseFile());
    db.SetInt("Kept", 11);
    db.SetInt(hostile, 5);
    db.SetPreference(hostile, 6);
    // The length 9 counts four letters, the zero byte and four more letters. Without it the string
    // would end at the zero byte and become "with", the key that must stay absent below.
    db.SetInt(std::string("with\0zero", 9), 12);
  }
  SaveDatabase db(DatabaseFile());
  EXPECT_EQ(db.GetInt(hostile, 0), 5);
  EXPECT_EQ(db.GetPreference(hostile, 0), 6);
  EXPECT_EQ(db.GetInt("Kept", 0), 11);
  EXPECT_EQ(db.GetInt(std::string("with\0zero", 9), 0), 12);
  EXPECT_EQ(db.GetInt("with", 0), 0);
}

TEST_F(SaveDatabaseTest, ABatchCommitsWhenTheOutermostEnds) {
  {
    SaveDatabase db(DatabaseFile());
    // A second connection to the same file sees only committed data, which makes it the probe for
    // when the batch commits.
    SaveDatabase reader(DatabaseFile());
    {
      Engine::SaveBatch outer(db);
      for (int i = 0; i < 100; ++i) db.SetInt("Key" + std::to_string(i), i);
      {
        Engine::SaveBatch inner(db);
        db.SetPreference("Inner", 1);
      }
      EXPECT_EQ(reader.GetPreference("Inner", 0), 0) << "the inner batch must not commit";
      // Key5 was written before the inner batch began, so its absence shows that the outer batch
      // is still holding its writes too.
      EXPECT_EQ(reader.GetInt("Key5", -1), -1);
    }
    EXPECT_EQ(reader.GetInt("Key99", -1), 99);
    EXPECT_EQ(reader.GetPreference("Inner", 0), 1);
    db.SetInt("AfterBatch", 1);  // back to one transaction per write
    EXPECT_EQ(reader.GetInt("AfterBatch", 0), 1);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Files that are no usable save database: each is moved aside untouched and a fresh one works.
TEST_F(SaveDatabaseTest, AnUnusableFileIsMovedAsideAndAFreshStoreWorks) {
  struct Case {
    const char* name;
    std::string bytes;
    bool withJournal;  // a journal left beside a file that is no database goes aside with it
  };
  // The third case begins with the 16 bytes that open a real SQLite file, 15 characters and a zero
  // byte, so it passes for a database until more of it is read. The explicit length keeps that
  // zero byte.
  const std::vector<Case> cases = {
      {"garbage", std::string(4096, '\x5a'), true},
      {"text", "not a database at all\n", true},
      {"a damaged database", std::string("SQLite format 3\0", 16) + std::string(2000, '\x01'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one folder and one log, so what the previous case left must go before files
    // and errors are counted.
    for (const auto& aside : AsideFiles()) std::filesystem::remove(aside);
    log.Clear();
    WriteWhole(DatabaseFile(), c.bytes);
    if (c.withJournal) WriteWhole(DatabaseFile() + "-wal", "stale journal");
    {
      SaveDatabase db(DatabaseFile());
      EXPECT_FALSE(db.IsInMemory());
      EXPECT_EQ(log.Count(LogLevel::Error), 1);
      EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to " + DatabaseFile() + ".corrupt-"));
      EXPECT_EQ(db.PlayerNotice(), SaveDatabase::kNoticeSetAside);
      EXPECT_EQ(db.GetInt("CurrentLevelKey", 1), 1);
      db.SetInt("CurrentLevelKey", 4);
    }
    // The second opening must accept the fresh file: the value is kept, and the count below would
    // be higher if this file had been set aside as well.
    SaveDatabase reopened(DatabaseFile());
    EXPECT_EQ(reopened.GetInt("CurrentLevelKey", 1), 4);
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), c.withJournal ? 2u : 1u);  // kept as they were
    // The name's ending tells which bytes to expect, since the files come in no fixed order.
    for (const auto& path : aside)
      EXPECT_EQ(ReadWhole(path), path.string().ends_with("-wal") ? "stale journal" : c.bytes);
  }
}

TEST_F(SaveDatabaseTest, ADatabaseOfAnotherShapeIsMovedAside) {
  {
    SaveDatabase db(DatabaseFile());
    db.SetInt("Old", 1);
  }
  // Replace the table by one of another shape, as another program might.
  Engine::SqliteConnection(DatabaseFile())
      .Execute("DROP TABLE save_values; CREATE TABLE save_values (key TEXT, other BLOB);");
  // The file is a valid database at this point, and only its columns are wrong, so opening has to
  // check the table's shape as well as the file format.
  SaveDatabase db(DatabaseFile());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to"));
  db.SetInt("New", 2);
  EXPECT_EQ(db.GetInt("New", 0), 2);
  EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(SaveDatabaseTest, AFolderThatCannotHoldTheFileLeavesTheStoresInMemory) {
  // SQLite creates a missing file but not a missing folder, so this path cannot be opened.
  const std::string path = folder.File("missing-folder") + "/" + SaveDatabase::kFileName;
  SaveDatabase db(path);
  EXPECT_TRUE(db.IsInMemory());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "saves stay in memory for this run"));
  db.SetBool("Music", false);
  EXPECT_FALSE(db.GetBool("Music", true));
  // SaveDatabase does not create the folder itself; SaveLocation::DatabasePath is what makes
  // missing folders.
  EXPECT_FALSE(std::filesystem::exists(folder.File("missing-folder")));
}

}  // namespace
