// The game killed with SIGKILL in the middle of play starts again normally,
// with its progress as of the last save; a win is such a save.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "AppTest.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Store/SaveDatabase.hpp"
#include "QuietConsole.hpp"
#include "TempFolder.hpp"

namespace {

using namespace Quenlock::Testing;
using Engine::Testing::TempFolder;

TEST(Kill, AKilledGameKeepsItsLastSaveAndStartsNormally) {
  TempFolder folder;
  const std::string save = folder.File("save");
  {
    // Win level 1, save it by losing focus, start level 2, and die while playing it.
    ChildProcess game({kApp, "--headless", "--debug", "--save-dir", save, "--script", kScripts + "/win-and-play-on.txt"},
                      HeadlessEnvironment());
    ASSERT_TRUE(game.ReadUntil("Win Level Level 1", 120)) << game.Output();
    const std::size_t won = game.Output().find("Win Level Level 1");
    ASSERT_TRUE(game.ReadUntil("Action => Save", 240, won)) << game.Output();
    ASSERT_TRUE(game.ReadUntil("Start Level Level 2", 240, won)) << game.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // some frames of play
    game.Kill(SIGKILL);
    EXPECT_EQ(game.Wait(30), 128 + SIGKILL);
  }
  const std::vector<std::string> startAndQuit{kApp, "--headless", "--debug", "--save-dir", save, "--script",
                                              kScripts + "/start-and-quit.txt"};
  {
    // Killed again as soon as it has started.
    ChildProcess again(startAndQuit, HeadlessEnvironment());
    ASSERT_TRUE(again.ReadUntil("Start Level", 120)) << again.Output();
    again.Kill(SIGKILL);
    again.Wait(30);
  }
  ChildProcess last(startAndQuit, HeadlessEnvironment());
  EXPECT_EQ(last.Wait(120), 0) << last.Output();
  EXPECT_NE(last.Output().find("Start Level Level 2"), std::string::npos) << last.Output();
  EXPECT_EQ(last.Output().find("Error: "), std::string::npos) << last.Output();
  for (const auto& entry : std::filesystem::directory_iterator(save))
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}

// A phone ends an app without warning: killed right after a real win (the bot
// plays level 1), with no focus loss or quit to save it, the game keeps the
// level reached, its stars, the coins it paid and the best score.
TEST(Kill, AKillRightAfterAWinKeepsAllOfIt) {
  TempFolder folder;
  const std::string save = folder.File("save");
  {
    ChildProcess game({kApp, "--headless", "--autoplay", "--seed", "3", "--save-dir", save}, HeadlessEnvironment());
    ASSERT_TRUE(game.ReadUntil("Autoplay: Win", 240)) << game.Output();
    game.Kill(SIGKILL);
    EXPECT_EQ(game.Wait(30), 128 + SIGKILL);
    ASSERT_NE(game.Output().find("Win Level Level 1"), std::string::npos) << game.Output();
  }
  Engine::LogCapture quiet;
  const Engine::Testing::QuietConsole silent;
  Engine::SaveDatabase kept(save + "/" + Engine::SaveDatabase::kFileName);
  EXPECT_FALSE(kept.IsInMemory());
  EXPECT_EQ(kept.GetInt("CurrentLevelKey", 1), 2);
  EXPECT_EQ(kept.GetInt("CurrentContinuesLevelKey", 1), 2);
  EXPECT_GE(kept.GetPreference("StarsLevel 1", 0), 1);
  EXPECT_GT(kept.GetInt("CurrentWalletValueMoney", 0), 0);
  EXPECT_GT(kept.GetInt("BestScoreKeyMainScore", 0), 0);
  EXPECT_EQ(quiet.Count(Engine::LogLevel::Error), 0);
}

// A setting is kept from the moment it changes: the music switched off stays
// off after a kill, with no focus loss or quit to save it.
TEST(Kill, ASettingChangedJustBeforeAKillIsKept) {
  TempFolder folder;
  const std::string save = folder.File("save");
  {
    ChildProcess game({kApp, "--headless", "--save-dir", save, "--script", kScripts + "/music-off-and-play-on.txt"},
                      HeadlessEnvironment(), folder.Path().string());
    ASSERT_TRUE(game.ReadUntil("Screenshot: music-off.png", 240)) << game.Output();
    game.Kill(SIGKILL);
    EXPECT_EQ(game.Wait(30), 128 + SIGKILL);
  }
  Engine::LogCapture quiet;
  const Engine::Testing::QuietConsole silent;
  Engine::SaveDatabase kept(save + "/" + Engine::SaveDatabase::kFileName);
  EXPECT_FALSE(kept.GetBool("SaveItemKeyBoolMusic", true));
  EXPECT_TRUE(kept.GetBool("SaveItemKeyBoolEffects", true)) << "only the music was switched";
}

}  // namespace
