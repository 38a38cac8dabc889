// The save database when something else holds or guards its file: another
// running copy of the game, another program writing, a file that may not be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "Engine/Core/Log.hpp"
#include "Engine/Store/SaveDatabase.hpp"
#include "Engine/Store/SqliteConnection.hpp"
#include "QuietConsole.hpp"
#include "TempFolder.hpp"

namespace {
using Engine::LogLevel;
using Engine::SaveDatabase;

class SaveDatabaseSharing : public ::testing::Test {
 protected:
  Engine::Testing::QuietConsole quiet;

  std::string DatabaseFile() const { return folder.File(SaveDatabase::kFileName); }
  bool AnyAsideFile() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      if (entry.path().filename().string().starts_with("save.sqlite.corrupt-")) return true;
    return false;
  }

  Engine::Testing::TempFolder folder;
  Engine::LogCapture log;
};

// A second copy of the game on the same folder reads the save, is told so and
// keeps its saves in memory; the first copy's writes all reach the file.
TEST_F(SaveDatabaseSharing, ASecondRunningCopyIsToldAndKeepsItsSavesInMemory) {
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {  // the first copy: opens the file, writes, stays until told to end
    close(ready[0]);
    close(done[1]);
    {
      SaveDatabase db(DatabaseFile());
      db.SetInt("FromFirstCopy", db.IsInMemory() ? -1 : 1);
      char byte = 1;
      if (write(ready[1], &byte, 1) != 1) _exit(3);
      if (read(done[0], &byte, 1) < 0) _exit(3);
      db.SetInt("LastFromFirstCopy", 2);
    }
    _exit(0);
  }
  close(ready[1]);
  close(done[0]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  {
    SaveDatabase second(DatabaseFile());
    EXPECT_TRUE(second.IsInMemory());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "another running copy of the game is using it"));
    EXPECT_EQ(second.GetInt("FromFirstCopy", 0), 1) << "the second copy plays from the save";
    EXPECT_EQ(second.PlayerNotice(), SaveDatabase::kNoticeSecondCopy);
    second.SetInt("FromSecondCopy", 5);
    EXPECT_EQ(second.GetInt("FromSecondCopy", 0), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  close(done[1]);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  close(ready[0]);

  SaveDatabase after(DatabaseFile());  // the first copy has ended: the file is free again
  EXPECT_FALSE(after.IsInMemory());
  EXPECT_EQ(after.GetInt("FromFirstCopy", 0), 1);
  EXPECT_EQ(after.GetInt("LastFromFirstCopy", 0), 2);
  EXPECT_EQ(after.GetInt("FromSecondCopy", 0), 0);
  EXPECT_FALSE(AnyAsideFile());
}

// Another program holding a write transaction makes a write wait, not fail.
TEST_F(SaveDatabaseSharing, AWriteWaitsForAnotherWriterToFinish) {
  SaveDatabase db(DatabaseFile());
  db.SetInt("Before", 1);
  std::atomic<bool> holding = false;
  std::thread other([&] {
    Engine::SqliteConnection connection(DatabaseFile());
    connection.Execute("BEGIN IMMEDIATE; INSERT INTO preferences (key, value) VALUES ('Other', 7);");
    holding = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    connection.Execute("COMMIT");
  });
  while (!holding) std::this_thread::yield();
  db.SetInt("WhileHeld", 2);
  db.SetPreference("AlsoWhileHeld", 3);
  other.join();
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  SaveDatabase reopened(DatabaseFile());
  EXPECT_EQ(reopened.GetInt("WhileHeld", 0), 2);
  EXPECT_EQ(reopened.GetPreference("AlsoWhileHeld", 0), 3);
  EXPECT_EQ(reopened.GetPreference("Other", 0), 7);
}

// Runs in a child process: as root every file may be written, so the child
// gives up root first. Exits 0 when every check holds, else prints what failed.
[[noreturn]] void OpenWriteProtectedFile(const std::string& path, const std::string& before) {
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
    std::fprintf(stderr, "could not give up root\n");
    _exit(2);
  }
  Engine::LogCapture log;
  int failures = 0;
  auto check = [&](bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "failed: %s\n", what), ++failures;
  };
  {
    SaveDatabase db(path);
    check(db.IsInMemory(), "the stores live in memory");
    check(log.Count(LogLevel::Error) == 1, "one error at open");
    check(log.Contains(LogLevel::Error, "the file cannot be written"), "the error says why");
    check(db.GetInt("Level", 0) == 4, "the save is read");
    check(db.PlayerNotice() == SaveDatabase::kNoticeReadOnly, "the player is told");
    db.SetInt("Level", 9);
    check(db.GetInt("Level", 0) == 9, "writes reach the in-memory store");
    check(log.Count(LogLevel::Error) == 1, "no further errors for the writes");
  }
  std::ifstream in(path, std::ios::binary);
  check(std::string(std::istreambuf_iterator<char>(in), {}) == before, "the file is left as it was");
  _exit(failures == 0 ? 0 : 1);
}

TEST_F(SaveDatabaseSharing, AFileThatCannotBeWrittenIsFoundAtOpenAndLeftAsItIs) {
  {
    SaveDatabase db(DatabaseFile());
    db.SetInt("Level", 4);
  }
  std::ifstream in(DatabaseFile(), std::ios::binary);
  const std::string before(std::istreambuf_iterator<char>(in), {});
  ASSERT_EQ(chmod(DatabaseFile().c_str(), 0444), 0);
  ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);  // the folder may be written: only the file is guarded
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(OpenWriteProtectedFile(DatabaseFile(), before), ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(AnyAsideFile());
}

}  // namespace
