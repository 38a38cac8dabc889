// A process killed in the middle of a burst of writes loses none that returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Store/SaveDatabase.hpp"
#include "QuietConsole.hpp"
#include "TempFolder.hpp"

namespace {

std::string KeyFor(std::int32_t i) { return "BurstKey" + std::to_string(i); }

// The child writes key i = 3i + 1, alternating between the stores, and reports
// each write through the pipe once it has returned. It runs until killed.
[[noreturn]] void WriteBurst(const std::string& path, int reportFd) {
  Engine::SaveDatabase db(path);
  for (std::int32_t i = 0; i < 1000000; ++i) {
    if (i % 2 == 0) db.SetInt(KeyFor(i), 3 * i + 1);
    else db.SetPreference(KeyFor(i), 3 * i + 1);
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
  }
  _exit(0);
}

TEST(SaveDatabaseKill, EveryWriteThatReturnedSurvivesSigkill) {
  const Engine::Testing::QuietConsole quiet;
  Engine::LogCapture log;
  Engine::Testing::TempFolder folder;
  const std::string path = folder.File(Engine::SaveDatabase::kFileName);
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    WriteBurst(path, pipeFds[1]);
  }
  close(pipeFds[1]);

  std::int32_t lastReturned = -1, reported = 0;
  while (lastReturned < 300 && read(pipeFds[0], &reported, sizeof reported) == sizeof reported)
    lastReturned = reported;
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself before the kill";
  // Writes that returned between our last read and the kill are in the pipe.
  while (read(pipeFds[0], &reported, sizeof reported) == sizeof reported) lastReturned = reported;
  close(pipeFds[0]);
  ASSERT_GE(lastReturned, 300);

  Engine::SaveDatabase db(path);
  EXPECT_FALSE(db.IsInMemory());
  std::int32_t missing = 0;
  for (std::int32_t i = 0; i <= lastReturned; ++i) {
    const int value = i % 2 == 0 ? db.GetInt(KeyFor(i), -1) : db.GetPreference(KeyFor(i), -1);
    if (value != 3 * i + 1) ++missing;
  }
  EXPECT_EQ(missing, 0) << "of " << lastReturned + 1 << " writes that returned";
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace
