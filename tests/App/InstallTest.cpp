// `cmake --install` puts a game in place that runs from its own copy of the assets.
#include <gtest/gtest.h>

#include <filesystem>

#include "AppTest.hpp"
#include "TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace Quenlock::Testing;
using Engine::Testing::TempFolder;

TEST(Install, TheInstalledGameRunsHeadlessFromTheAssetsBesideIt) {
  TempFolder folder;
  const fs::path prefix = folder.Path() / "prefix";
  std::string output;
  ASSERT_EQ(RunProgram({QUENLOCK_CMAKE, "--install", QUENLOCK_BUILD_DIR, "--prefix", prefix.string()}, output), 0)
      << output;
  const fs::path game = prefix / "bin/quenlock", assets = prefix / "share/quenlock/assets";
  ASSERT_TRUE(fs::exists(game));
  EXPECT_TRUE(fs::exists(assets / "project.json"));
  EXPECT_NE(ReadFile(prefix / "share/applications/quenlock.desktop").find("Exec=quenlock\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/256x256/apps/quenlock.png"));

  // It checks and reads its own copy: a broken file put there is found.
  ASSERT_EQ(RunProgram({game.string(), "--check-data"}, output), 0) << output;
  EXPECT_EQ(output.rfind(assets.string() + ": checked ", 0), 0u) << output;
  fs::copy_file(fs::path(QUENLOCK_TEST_DATA) / "broken/templates/UnknownType.json", assets / "templates/Broken.json");
  ASSERT_EQ(RunProgram({game.string(), "--check-data"}, output), 1) << output;
  EXPECT_NE(output.find("templates/Broken.json"), std::string::npos) << output;
  fs::remove(assets / "templates/Broken.json");

  // It draws what the game of the build tree draws.
  std::string installed, built;
  ASSERT_EQ(RunGame({"--frames", "120", "--save-dir", (folder.Path() / "save1").string(), "--screenshot",
                     (folder.Path() / "installed.png").string()},
                    installed, game.string()),
            0)
      << installed;
  ASSERT_EQ(RunGame({"--frames", "120", "--save-dir", (folder.Path() / "save2").string(), "--screenshot",
                     (folder.Path() / "built.png").string()},
                    built),
            0)
      << built;
  const std::string picture = ReadFile(folder.Path() / "installed.png");
  EXPECT_FALSE(picture.empty());
  EXPECT_TRUE(picture == ReadFile(folder.Path() / "built.png")) << "the installed game draws another picture";
}

}  // namespace
