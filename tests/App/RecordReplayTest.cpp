// --record writes a script that --script replays to the same frames.
#include <gtest/gtest.h>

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

}  // namespace
