// What a player's terminal shows: the game's own lines without the picture's
// numbers a hit (a debug run has them), and one line, not the sound
// libraries' noise, when there is no sound output.
#include <gtest/gtest.h>

#include <regex>

#include "AppTest.hpp"

namespace {

using namespace Quenlock::Testing;

int CountLines(const std::string& output, const std::string& pattern) {
  const std::regex line(pattern, std::regex::multiline);
  return static_cast<int>(std::distance(std::sregex_iterator(output.begin(), output.end(), line), {}));
}

// "0.93 - Picture" and the bar's "0.07", written at every hit of the picture.
constexpr const char* kHitLine = "^[0-9][0-9.e-]*( - [A-Za-z ]+)?$";

TEST(Terminal, OnlyADebugRunWritesALineAtEveryHitOfThePicture) {
  std::string shipped, debug;
  ASSERT_EQ(RunGame({"--autoplay", "--frames", "600", "--save-dir", ":memory:"}, shipped), 0) << shipped;
  ASSERT_EQ(RunGame({"--autoplay", "--frames", "600", "--save-dir", ":memory:", "--debug"}, debug), 0) << debug;
  EXPECT_GT(CountLines(debug, kHitLine), 0) << debug;  // the bot did hit the picture
  EXPECT_EQ(CountLines(shipped, kHitLine), 0) << shipped;
  EXPECT_EQ(CountLines(shipped, "^Start Level Level 1$"), 1) << shipped;
  EXPECT_EQ(CountLines(shipped, "^Action => "), 0) << shipped;  // the kit's debug lines
}

// A run with a window (on SDL's dummy video) and the system's sound output:
// on a machine without one the sound libraries print their own errors first.
TEST(Terminal, NoSoundOutputIsOneLine) {
  std::string output;
  ASSERT_EQ(RunProgram({kApp, "--frames", "2", "--save-dir", ":memory:"}, output, 300, {{"SDL_VIDEODRIVER", "dummy"}}),
            0)
      << output;
  EXPECT_EQ(CountLines(output, "^ALSA lib|^AL lib"), 0) << output;
  EXPECT_LE(CountLines(output, "^No audio output: sounds play on the null device$"), 1) << output;
}

}  // namespace
