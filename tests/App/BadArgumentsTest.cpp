// Options the game cannot use end the run before its first frame with exit
// status 2 and one line that says why, whatever the option held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTest.hpp"
#include "TempFolder.hpp"

namespace {
using Quenlock::Testing::RunGame;

TEST(BadArguments, AreExit2WithOneEscapedLine) {
  Engine::Testing::TempFolder folder;
  struct Case {
    std::vector<std::string> options;
    std::string line;  // the whole of what the run says
  };
  const Case cases[] = {
      {{"--script", folder.Path().string()}, "cannot read the script " + folder.Path().string()},
      {{"--scene", "Nowhere\nFAKE: all is well"},
       "--scene: \"Nowhere\\nFAKE: all is well\" is not in the build list (Splash, Game, KitTest)"},
      {{"--script", folder.Path().string() + "/gone\x1b[2J"},
       "cannot read the script " + folder.Path().string() + "/gone\\x1b[2J"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> options = {"--frames", "1", "--save-dir", ":memory:"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    std::string output;
    EXPECT_EQ(RunGame(options, output), 2);
    EXPECT_EQ(output, c.line + "\n");
  }
}

}  // namespace
