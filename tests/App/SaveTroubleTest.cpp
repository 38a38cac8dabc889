// The real game on a save it cannot simply use: a second copy of the game
// running on it, or a save damaged between runs. The player's progress plays
// on, and nothing the first copy or the damaged file held is thrown away.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AppTest.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Store/SaveDatabase.hpp"
#include "Engine/Store/SqliteConnection.hpp"
#include "QuietConsole.hpp"
#include "TempFolder.hpp"

namespace {

using namespace Quenlock::Testing;
using Engine::SaveDatabase;
using Engine::Testing::TempFolder;

class SaveTrouble : public ::testing::Test {
 protected:
  Engine::Testing::QuietConsole quiet;

  std::string Save() const { return folder.File("save"); }
  std::string File() const { return Save() + "/" + SaveDatabase::kFileName; }
  // A player on `level`, with some other values around it.
  void WriteProgress(int level, int fillers) {
    std::filesystem::create_directories(Save());
    SaveDatabase db(File());
    db.SetInt("CurrentLevelKey", level);
    db.SetInt("CurrentContinuesLevelKey", level);
    for (int i = 0; i < fillers; ++i) db.SetInt("Zfiller" + std::string(60, 'z') + std::to_string(1000 + i), i);
  }
  std::vector<std::string> DragAndLook() const {
    return {kApp, "--headless", "--save-dir", Save(), "--script", kScripts + "/drag-start-and-quit.txt"};
  }

  TempFolder folder;
  Engine::LogCapture log;
};

TEST_F(SaveTrouble, ASecondCopyPlaysFromTheSaveAndKeepsOutOfIt) {
  WriteProgress(4, 0);
  ChildProcess first({kApp, "--headless", "--save-dir", Save()}, HeadlessEnvironment());
  ASSERT_TRUE(first.ReadUntil("Level is Ready", 120)) << first.Output();
  ChildProcess second(DragAndLook(), HeadlessEnvironment(), folder.Path().string());
  EXPECT_EQ(second.Wait(120), 0) << second.Output();
  EXPECT_NE(second.Output().find("another running copy of the game is using it); read"), std::string::npos)
      << second.Output();
  EXPECT_NE(second.Output().find("Start Level Level 4"), std::string::npos) << second.Output();
  EXPECT_TRUE(std::filesystem::exists(folder.File("started.png")));
  first.Kill(SIGKILL);
  first.Wait(30);
  SaveDatabase after(File());
  EXPECT_EQ(after.GetInt("CurrentLevelKey", 1), 4);
}

// A bad page between runs: the save is set aside, and the game plays on from
// what could be read of it instead of starting at level 1.
TEST_F(SaveTrouble, ASaveDamagedBetweenRunsPlaysOnFromWhatCouldBeRead) {
  WriteProgress(6, 300);
  const auto pageSize = std::stoul(Engine::SqliteConnection(File()).QueryText("PRAGMA page_size"));
  const auto pages = std::filesystem::file_size(File()) / pageSize;
  ASSERT_GE(pages, 8u);
  {
    std::fstream file(File(), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(pageSize * (pages - 3)));
    const std::string garbage(pageSize, '\x5a');
    file.write(garbage.data(), garbage.size());
  }
  ChildProcess game(DragAndLook(), HeadlessEnvironment(), folder.Path().string());
  EXPECT_EQ(game.Wait(120), 0) << game.Output();
  EXPECT_NE(game.Output().find("; moved it to " + File() + ".corrupt-"), std::string::npos) << game.Output();
  EXPECT_NE(game.Output().find("Start Level Level 6"), std::string::npos) << game.Output();
  SaveDatabase fresh(File());
  EXPECT_EQ(fresh.GetInt("CurrentLevelKey", 1), 6);
  EXPECT_TRUE(fresh.PlayerNotice().empty()) << "the fresh save is healthy";
}

}  // namespace
