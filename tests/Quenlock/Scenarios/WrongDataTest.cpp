// Wrong values in copies of the project's real assets: each is refused by the
// data check with the file, the JSON pointer and what was expected, and the
// game refuses it at load with that same error (the check is the game's own
// reading). A batch changes several files of one copy at once, each change
// far from the others so every error is still its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "../Support/MutatedAssets.hpp"
#include "Engine/Data/DataLibrary.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "ProjectSettingsGuard.hpp"
#include "TestHost.hpp"

namespace {
using Mutations::MutatedAssets;
using Mutations::Mutation;
using json = nlohmann::json;

// One wrong value and the error it must cause. In the rows below, the two strings after the
// message fill `file` and `pointer`. A row that moves only the pointer therefore writes "" for the
// file first.
struct WrongValue {
  Mutation change;
  std::string message;  // part of the error at the change's own file and pointer
  // Left empty, each falls back to the file or pointer of `change`. They differ when a rule is
  // reported elsewhere: a changed `/children/1/position` is refused at its first number,
  // `/children/1/position/0`.
  std::string file = {}, pointer = {};  // where the error is, when elsewhere
};

// Rows that are all written into one copy of the assets and checked in a single pass. `name`
// becomes the end of the test's name, so it must be unique and hold only letters, digits or
// underscores, as GoogleTest requires.
struct Batch {
  const char* name;
  std::vector<WrongValue> cases;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, the
// listing would show the raw bytes of the struct.
void PrintTo(const Batch& batch, std::ostream* os) { *os << batch.name; }

// Paths are relative to the assets root and must be spelled as the check reports them, because the
// test compares them with `DataError::file` for equality.
const char* kSplash = "scenes/Splash.json";
const char* kGame = "scenes/Game.json";
const char* kPaddle = "templates/Play/Paddle.json";
const char* kBall = "templates/Ball.json";
const char* kRules = "data/Rewards/Rules.json";
// JSON pointers count array elements by position. Putting an object or component ahead of these
// ones in the scene file shifts the numbers, and the pointer then names something else.
const std::string kLevels = "/objects/6/components/0/levels";
// A `std::string` rather than a `const char*`, so that `+ "/levelsCount"` joins the two; the same
// holds for `kLevels`.
const std::string kLevelsManager = "/objects/1/children/1/components/0";

// One copy can hold just one value per pointer, so a field tried at both ends of its range is
// split over two batches: `maxBall` is 2147483647 in Numbers and -1 in AcrossFiles. The
// `stampSize` row stands twice with the same value because that one list must give two errors, at
// `/0` and at `/1`. Messages are matched as substrings, so the comma in "from 1 to 1000," keeps a
// limit such as 10000 from matching. Rules between two fields may report at the partner: a
// `minValue` of 2 is refused at `/maxValue`.
const Batch kBatches[] = {
    {"Numbers",
     {
         {{kSplash, kLevelsManager + "/levelsCount", 2147483647}, "out of range: expected a number from 1 to 100000"},
         {{kPaddle, "/components/9/maxBall", 2147483647}, "out of range: expected a number from 1 to 1000,"},
         {{"templates/Levels/Level1.json", "/children/0/components/0/pixelsPerUnit", 1e-10},
          "out of range: expected a number from 0.01 to 100000"},
         {{"templates/Levels/Level2.json", "/children/1/position", {1e30, 1e30, 0}},
          "out of range: expected a number from -1e+06 to 1e+06, found the number 1e+30", "",
          "/children/1/position/0"},
         {{"data/Items/Balls/Ruby.json", "/cost", -50}, "out of range: expected a number at least 0"},
         {{"templates/Bricks/BrickStrong.json", "/overrides/0/maxHealth", 0}, "expected a number at least 1"},
         {{"data/PowerUps/Power.json", "/spawnChance", 1.5}, "expected a number from 0 to 1"},
         {{kGame, "/objects/6/components/4/spawnChance", -0.1}, "expected a number from 0 to 1"},
         {{kPaddle, "/components/9/threeBallCoolDown", -1}, "expected a number at least 0"},
         {{kBall, "/components/5/mainSpeed", -10}, "expected a number at least 0"},
         {{kBall, "/components/6/stampSize", {-1, 2147483647}}, "expected a number from 0 to 100", "",
          "/components/6/stampSize/0"},
         {{kBall, "/components/6/stampSize", {-1, 2147483647}}, "expected a number from 0 to 100", "",
          "/components/6/stampSize/1"},
         {{"templates/Bricks/Bomb.json", "/components/1/explodeRadius", -1}, "expected a number at least 0"},
         {{kSplash, "/objects/1/components/0/frameRate", 0}, "expected a number from 1 to 1000"},
         {{"data/Physics/Bouncy.json", "/bounciness", 1e30}, "expected a number from 0 to 2"},
         {{"data/Sounds/Hit.json", "/volume", -1}, "expected a number at least 0"},
         {{kRules, "/twoStarSeconds", 10}, "expected twoStarSeconds at least threeStarSeconds"},
         {{kRules, "/starSecondsByLevel/4", {130, 65}}, "expected each pair [three-star, two-star] in that order",
          "", "/starSecondsByLevel"},
         {{kGame, kLevels, json::array()}, "expected a list of at least one element, found an empty list"},
         {{"data/SaveValues/Volume.json", "/minValue", 2}, "expected maxValue at least minValue", "", "/maxValue"},
         {{"templates/Play/GameHUD.json", "/children/5/components/1/minValue", 2},
          "expected maxValue at least minValue", "", "/children/5/components/1/maxValue"},
         {{"data/Settings.json", "/privacyPolicy", "file:///etc/passwd"},
          "expected an http:// or https:// address"},
     }},
    {"NamesAndLists",
     {
         {{kSplash, kLevelsManager + "/mainSceneName", "Nowhere"}, "dangling reference \"Nowhere\": no scene"},
         {{"templates/Tessel/SplashScreen.json", "/components/1/customSceneName", "Gmae"},
          "dangling reference \"Gmae\": no scene"},
         {{kGame, kLevels + "/3", nullptr}, "wrong kind: expected a reference, found null"},
         {{kGame, kLevels + "/4", "template:Bricks/BrickSolid"}, "the template \"Bricks/BrickSolid\" is not a level"},
         {{"templates/Tessel/ColorManager.json", "/components/0/palettes", json::array()},
          "expected a list of at least one element, found an empty list"},
         {{kBall, "/components/6/mask", {"Water"}}, "unknown layer \"Water\"", "", "/components/6/mask/0"},
         {{"templates/Bricks/Bomb.json", "/components/1/hitLayer/1", "Destructibles"}, "unknown layer"},
         {{"data/Items/Balls/Sun.json", "/itemSprite", "sprites/shop/none.png"},
          "dangling reference \"sprites/shop/none.png\""},
         {{"data/Items/Paddles/Ocean.json", "/itemObject", "template:Tessel/WalletsManager"},
          "wrong kind: the template \"Tessel/WalletsManager\" is not a look to wear"},
         {{"data/Shops/Balls.json", "/allItems/1", "asset:Items/Balls/Classic"},
          "duplicate id \"asset:Items/Balls/Classic\", also at /allItems/0"},
         {{kGame, "/objects/6/components/4/powerUps/2", nullptr}, "wrong kind: expected a reference, found null"},
         {{"templates/Tessel/SoundManager.json", "/components/0/allSounds/1", "asset:Sounds/Click"},
          "duplicate id \"asset:Sounds/Click\""},
     }},
    {"AcrossFiles",
     {
         {{kRules, "/walletID", "Gold"}, "dangling reference \"Gold\": there is no wallet with this id"},
         {{"data/Items/Paddles/Lava.json", "/walletName", "Coins"}, "there is no wallet with this id"},
         {{kPaddle, "/components/7/soundName", "Boing"}, "dangling reference \"Boing\": there is no sound"},
         {{"templates/Screens/StartButtons.json", "/children/2/components/2/toOpen/0", "Level"},
          "there is no menu with this id"},
         {{"data/Shops/Paddles.json", "/shopID", "Balls"}, "duplicate id \"Balls\", also in data/Shops/Balls.json"},
         {{"data/Achievements/JumpMaster.json", "/achievementName", "FirstJumps"},
          "duplicate id \"FirstJumps\", also in data/Achievements/FirstJumps.json"},
         {{"templates/UI/GameMenus.json", "/children/5/components/2/menuName", "Win"},
          "duplicate id \"Win\", also in templates/UI/GameMenus.json"},
         {{"data/SaveValues/Music.json", "/itemID", "Effects"},
          "duplicate id \"Effects\", also in data/SaveValues/Effects.json"},
         {{"data/Sounds/Win.json", "/soundName", "Lose"}, "duplicate id \"Lose\", also in data/Sounds/Lose.json"},
         {{"data/Wallets/Money.json", "/walletID", "Diamond"},
          "duplicate id \"Diamond\", also in data/Wallets/Diamond.json"},
         {{kSplash, kLevelsManager + "/levelsCount", 0}, "expected a number from 1 to 100000, found the number 0"},
         {{kPaddle, "/components/9/maxBall", -1}, "expected a number from 1 to 1000,"},
     }},
};

// The whole report, one error per line, added to a failed expectation to show what the check said
// instead.
std::string Lines(const Engine::DataCheckReport& report) {
  std::string lines;
  for (const Engine::DataError& e : report.errors) lines += e.ToString() + "\n";
  return lines;
}

// The parameter is a whole batch, not a row, so the assets are copied and checked once per batch.
class WrongData : public ::testing::TestWithParam<Batch> {};

TEST_P(WrongData, IsRefusedWithItsFileAndPointer) {
  MutatedAssets assets;
  // Every change goes in before the one check. Rules that span files, such as duplicate ids, see
  // the finished copy.
  for (const WrongValue& c : GetParam().cases) assets.Apply(c.change);
  const Engine::DataCheckReport report = assets.Check();
  for (const WrongValue& c : GetParam().cases) {
    const std::string file = c.file.empty() ? c.change.file : c.file;
    const std::string pointer = c.pointer.empty() ? c.change.pointer : c.pointer;
    // File and pointer must match exactly, the message only in part. The rows may stand in any
    // order in the report, and errors beyond the expected ones do not fail the test.
    const bool found = std::any_of(report.errors.begin(), report.errors.end(), [&](const Engine::DataError& e) {
      return e.file == file && e.pointer == pointer && e.message.find(c.message) != std::string::npos;
    });
    // EXPECT rather than ASSERT, so one missing error does not hide the remaining rows of the
    // batch.
    EXPECT_TRUE(found) << file << ": " << pointer << ": ..." << c.message << "...\n" << Lines(report);
  }
}

INSTANTIATE_TEST_SUITE_P(RealAssets, WrongData, ::testing::ValuesIn(kBatches),
                         [](const auto& info) { return std::string(info.param.name); });

// Files that are there but are not what their field names: each is an error
// where a field names it, as the game would fail to open it there.
TEST(WrongFiles, ThatCannotBeOpenedAreRefusedWhereTheyAreNamed) {
  MutatedAssets assets;
  // Only the bytes change here: `Ruby.json` already names this picture, so no field has to be
  // edited. The font below is named through `Apply` instead.
  assets.WriteFile("sprites/shop/ball_ruby.png", "not a picture");
  // The count constructor is needed because a string literal would end at its first zero byte.
  assets.WriteFile("fonts/Broken.ttf", std::string(64, '\0'));
  assets.Apply({"templates/UI/ScoreAndCoins.json", "/children/1/children/0/components/0/font", "fonts/Broken.ttf"});
  const Engine::DataCheckReport report = assets.Check();
  const auto has = [&](const std::string& start, const std::string& part) {
    // `start` pins file, pointer, kind and file name; `part` pins the reason, wherever it follows
    // in the line.
    return std::any_of(report.errors.begin(), report.errors.end(), [&](const Engine::DataError& e) {
      const std::string line = e.ToString();
      // `rfind` with position 0 can match only at the very beginning, which makes it a starts-with
      // test.
      return line.rfind(start, 0) == 0 && line.find(part) != std::string::npos;
    });
  };
  EXPECT_TRUE(has("data/Items/Balls/Ruby.json: /itemSprite: wrong kind: \"sprites/shop/ball_ruby.png\"",
                  "is not a readable image"))
      << Lines(report);
  EXPECT_TRUE(has("templates/UI/ScoreAndCoins.json: /children/1/children/0/components/0/font: wrong kind: "
                  "\"fonts/Broken.ttf\"",
                  "is not a readable font"))
      << Lines(report);
}

// Values that once passed the check and then crashed or hung the game: the
// game, started on the copy, now stops at load with the check's own line.
struct AtLoad {
  // Also the end of the test's name, under the same rules as `Batch::name`.
  const char* name;
  Mutation change;
  const char* scene;  // the scene that stays: the one loaded before the refused one, or none
};
void PrintTo(const AtLoad& c, std::ostream* os) { *os << c.name; }

// Each row makes a single change, so the first error of the report belongs to it. The first row
// breaks `Splash.json` itself, so scene 0 does not load and the scene is "". The others break data
// that is refused only after Splash has loaded, so Splash must stay active.
const AtLoad kAtLoad[] = {
    {"LevelsWithoutEnd", {kSplash, kLevelsManager + "/levelsCount", 2147483647}, ""},
    {"BallsWithoutEnd", {kPaddle, "/components/9/maxBall", 2147483647}, "Splash"},
    {"BrickFarAway", {"templates/Levels/Level1.json", "/children/1/position", {1e30, 1e30, 0}}, "Splash"},
    {"PictureOfNoSize", {"templates/Levels/Level1.json", "/children/0/components/0/pixelsPerUnit", 1e-10}, "Splash"},
};

class WrongDataInTheGame : public ::testing::TestWithParam<AtLoad> {};

TEST_P(WrongDataInTheGame, StopsAtLoadWithTheCheckLine) {
  // Declared first and so destroyed last: the host below reads from this folder until it is gone.
  MutatedAssets assets;
  assets.Apply(GetParam().change);
  const Engine::DataCheckReport report = assets.Check();
  // `front()` on an empty vector is undefined, so the test must stop here if the check found
  // nothing.
  ASSERT_FALSE(report.errors.empty());
  const std::string line = report.errors.front().ToString();

  // Must stand before the load below, which writes into the shared `ProjectSettings::Current()`.
  // The host lives in an inner block, so it is gone before this guard is destroyed.
  const Engine::Testing::ProjectSettingsGuard settings;
  Engine::DataErrors projectErrors(Engine::ProjectSettingsReader::kFileName);
  // Read from the changed copy, not from the real assets. None of the rows touches the project
  // settings, so this load has to succeed.
  ASSERT_TRUE(Engine::ProjectSettingsReader::Load(assets.Root(), Engine::ProjectSettings::Current(), projectErrors));
  {
    Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
    // Set before the host is built, since the host receives the options in its constructor.
    options.assetsDir = assets.Root().string();
    Engine::Testing::TestHost host(options);
    const bool loaded = Engine::SceneManager::Get().LoadScene(0);
    // Gives Splash time to move on to the next scene, where the later refusals happen. Reaching
    // the end of these frames also shows that the game neither hangs nor crashes on the value.
    host.Frames(120);
    EXPECT_EQ(loaded, std::string(GetParam().scene) == "Splash");
    if (loaded) {
      // Compared after the frames have run: the refused scene must not have replaced Splash. With
      // nothing loaded there is no scene name to compare.
      EXPECT_EQ(host.runtime().ActiveScene().Name(), GetParam().scene);
    }
    const auto& entries = host.log().Entries();
    // The log entry may carry more text around the check's line, so a substring is enough, but it
    // must be logged as an error.
    const bool said = std::any_of(entries.begin(), entries.end(), [&](const Engine::LogEntry& entry) {
      return entry.level == Engine::LogLevel::Error && entry.message.find(line) != std::string::npos;
    });
    EXPECT_TRUE(said) << "no error line holds: " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(RealAssets, WrongDataInTheGame, ::testing::ValuesIn(kAtLoad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
