// --record writes a script that --script replays to the same frames.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "AppTest.hpp"
#include "TempFolder.hpp"

namespace {

using namespace Quenlock::Testing;
using Engine::Testing::TempFolder;

// The game's own lines, without the screenshot's path and the real time things took.
std::string GameLines(const std::string& output) {
  const std::string lines = std::regex_replace(output, std::regex("Screenshot: [^\n]*\n"), "");
  return std::regex_replace(lines, std::regex("[0-9.]+ ms\\b"), "N ms");
}

TEST(RecordReplay, AReplayOfARecordingEndsOnTheSameFrameWithTheSamePictureAndLog) {
  TempFolder folder;
  const std::string recording = folder.File("recorded.txt"), again = folder.File("again.txt");
  std::string played, replayed;
  ASSERT_EQ(RunGame({"--debug", "--frames", "240", "--save-dir", folder.File("save1"), "--script", kScripts + "/record-drive.txt",
                     "--record", recording, "--screenshot", folder.File("played.png")},
                    played),
            0)
      << played;
  EXPECT_NE(played.find("Win Level Level 1"), std::string::npos) << played;
  // The recording ends the replay itself, on the frame the run ended.
  ASSERT_EQ(RunGame({"--debug", "--frames", "100000", "--save-dir", folder.File("save2"), "--script", recording, "--record",
                     again, "--screenshot", folder.File("replayed.png")},
                    replayed),
            0)
      << replayed;
  EXPECT_NE(replayed.find("Ran 240 frames"), std::string::npos) << replayed;
  EXPECT_EQ(GameLines(replayed), GameLines(played));
  const std::string picture = ReadFile(folder.File("played.png"));
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(picture == ReadFile(folder.File("replayed.png"))) << "the final pictures differ";
  EXPECT_EQ(ReadFile(again), ReadFile(recording));  // a replay records what it replayed
}

TEST(RecordReplay, ARecordingThatCannotBeWrittenIsABadArgument) {
  std::string output;
  EXPECT_EQ(RunGame({"--frames", "1", "--save-dir", ":memory:", "--record", "/nonexistent-folder/r.txt"}, output), 2);
  EXPECT_NE(output.find("--record: cannot write /nonexistent-folder/r.txt"), std::string::npos) << output;
}

// A disk with room for the first part of a recording only, on a small memory
// file system (root only: skipped where none can be mounted). The recording
// is cut: the run says so and does not end as if it were whole.
TEST(RecordReplay, ARecordingOntoADiskThatFillsFailsTheRun) {
  TempFolder folder;
  const std::string disk = folder.File("disk");
  std::filesystem::create_directory(disk);
  if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here";
  {
    std::ofstream fill(disk + "/fill", std::ios::binary);
    const std::string block(4096, 'x');
    while (fill.write(block.data(), block.size()) && fill.flush()) {}
  }
  std::filesystem::resize_file(disk + "/fill", std::filesystem::file_size(disk + "/fill") - 4096);  // one page free
  std::ofstream script(folder.File("moves.txt"));
  for (int i = 0; i < 400; ++i) script << "finger down 1 " << 100 + i % 300 << " 300\nwait 1\nfinger up 1\nwait 1\n";
  script.close();
  std::string output;
  const int status = RunGame({"--frames", "1700", "--save-dir", ":memory:", "--script", folder.File("moves.txt"),
                              "--record", disk + "/recorded.txt"},
                             output);
  EXPECT_EQ(umount(disk.c_str()), 0);
  EXPECT_EQ(status, 3) << output;
  EXPECT_NE(output.find("--record: writing " + disk + "/recorded.txt failed (No space left on device)"),
            std::string::npos)
      << output;
}

// A disk that is full from the start: the same.
TEST(RecordReplay, ARecordingOntoAFullDiskFailsTheRun) {
  std::string output;
  EXPECT_EQ(RunGame({"--frames", "30", "--save-dir", ":memory:", "--script", kScripts + "/record-drive.txt",
                     "--record", "/dev/full"},
                    output),
            3);
  EXPECT_NE(output.find("Error: --record: writing /dev/full failed (No space left on device)"), std::string::npos)
      << output;
}

}  // namespace
