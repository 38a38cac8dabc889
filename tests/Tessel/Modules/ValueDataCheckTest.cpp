// What --check-data says about bad wallets, scores and sounds: the file, the
// field and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Data/DataCheck.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "ProjectSettingsGuard.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"

namespace {

// Writes a small project with one mistake per case into a temporary folder, runs the check once
// and searches the error lines. One run has to report all the mistakes, not stop at the first.
TEST(ValueDataCheck, NamesEveryBadWalletScoreAndSoundWithItsField) {
  Engine::Testing::TestHost host;
  Engine::Testing::TempFolder folder;
  // The folders must exist before the files are written, because an output stream does not create
  // them and would fail without a word.
  for (const char* sub : {"data/Wallets", "data/Scores", "data/Sounds", "data/Audio", "scenes"})
    std::filesystem::create_directories(folder.Path() / sub);
  // The stream is a temporary, so each file is flushed and closed at the end of its statement and
  // is complete when the check reads it.
  const auto write = [&](const std::string& file, const std::string& json) { std::ofstream(folder.File(file)) << json; };
  write("project.json", R"({ "scenes": ["Main"] })");
  write("scenes/Main.json", R"({ "objects": [] })");
  // An object left open on purpose: each file adds its own fields and the closing brace.
  const std::string wallet = R"({ "type": "Tessel.Modules.WalletSystem.Wallet", )";
  write("data/Wallets/A.json", wallet + R"("walletID": "Money" })");
  write("data/Wallets/B.json", wallet + R"("walletID": "Money" })");
  write("data/Wallets/C.json", wallet + R"("walletID": "" })");
  // D and E hold the same numbers, a start of 10 over a limit of 5. Only D sets hasMax, so only D
  // is an error.
  write("data/Wallets/D.json", wallet + R"("walletID": "Gems", "hasMax": true, "max": 5, "startAmount": 10 })");
  write("data/Wallets/E.json", wallet + R"("walletID": "Stars", "hasMax": false, "max": 5, "startAmount": 10 })");
  const std::string score = R"({ "type": "Tessel.Modules.ScoreSystem.ScoreData", )";
  write("data/Scores/A.json", score + R"("scoreID": "" })");
  const std::string sound = R"({ "type": "Tessel.Modules.SoundSystem.SoundData", )";
  // The clip's data is well formed, but its wav file does not exist. That costs two errors: one
  // for the clip and one for sound C, which refers to it.
  write("data/Audio/Gone.json", R"({ "type": "Engine.AudioClip", "file": "sounds/gone.wav" })");
  write("data/Sounds/A.json", sound + R"("soundName": "Hit" })");
  write("data/Sounds/B.json", sound + R"("soundName": "Hit" })");
  write("data/Sounds/C.json", sound + R"("soundName": "Miss", "clip": "asset:Audio/Gone" })");
  // Project settings are process-wide, so the guard stands before the check is run on a folder
  // with its own project.json.
  const Engine::Testing::ProjectSettingsGuard settings;
  const Engine::DataCheckReport report = Engine::DataCheck::Run(folder.Path());

  // Eight lines are expected in all: wallets B, C and D, score A, the clip, and sounds A, B and C.
  std::vector<std::string> lines;
  for (const Engine::DataError& e : report.errors) lines.push_back(e.ToString());
  // The line must begin with start, since rfind from position 0 can match only there, and hold
  // part anywhere after that. An empty part matches every line, so has(file, "") asks whether the
  // file has any error.
  const auto has = [&](const std::string& start, const std::string& part) {
    for (const std::string& line : lines)
      if (line.rfind(start, 0) == 0 && line.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("data/Wallets/B.json: /walletID: duplicate id \"Money\"", "also in data/Wallets/A.json"));
  EXPECT_TRUE(has("data/Wallets/C.json: /walletID:", "needs an identifier"));
  EXPECT_TRUE(has("data/Wallets/D.json: /max:", "below the start amount 10"));
  EXPECT_FALSE(has("data/Wallets/E.json", "")) << "without hasMax the limit does not apply";
  EXPECT_TRUE(has("data/Scores/A.json: /scoreID:", "needs an identifier"));
  EXPECT_TRUE(has("data/Sounds/A.json: /clip:", "has no clip"));
  EXPECT_TRUE(has("data/Audio/Gone.json", "sounds/gone.wav"));
  EXPECT_TRUE(has("data/Sounds/C.json: /clip", "")) << "a sound whose clip file is missing";
  EXPECT_TRUE(has("data/Sounds/B.json: /soundName: duplicate id \"Hit\"", "also in data/Sounds/A.json"));
  // B.json's duplicate is an error of its fields, so its read stops before its clip is looked at.
  EXPECT_EQ(lines.size(), 8u) << ::testing::PrintToString(lines);
}

}  // namespace
