// assets/project.json: the build list, layers, tags, collision matrix and the
// project-wide values.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Tween/Ease.hpp"
#include "ProjectSettingsGuard.hpp"
#include "TempFolder.hpp"

namespace {

using Engine::DataErrors;
using Engine::ProjectSettings;
using Engine::ProjectSettingsReader;

// Gives each test a temporary folder holding two empty scenes, Splash and Game, so a build list
// naming them resolves and other names dangle. Tests write their own project.json through Load and
// read the outcome from settings and errors.
class ProjectFile : public ::testing::Test {
 protected:
  ProjectFile() {
    std::filesystem::create_directories(folder.Path() / "scenes");
    std::ofstream(folder.File("scenes/Splash.json")) << R"({ "objects": [] })";
    std::ofstream(folder.File("scenes/Game.json")) << R"({ "objects": [] })";
  }
  // Writes the text over any earlier project.json, then reads the folder back. The unnamed stream
  // is destroyed at the end of its statement, which flushes and closes the file before the reader
  // opens it.
  bool Load(const std::string& json) {
    std::ofstream(folder.File("project.json")) << json;
    return ProjectSettingsReader::Load(folder.Path(), settings, errors);
  }

  Engine::Testing::TempFolder folder;
  // A copy, so loading into it leaves ProjectSettings::Current() untouched. Fields absent from the
  // JSON keep the values copied here.
  ProjectSettings settings = ProjectSettings::Current();
  DataErrors errors{"project.json"};
};

TEST_F(ProjectFile, GivesEverySetting) {
  ASSERT_TRUE(Load(R"({ "scenes": ["Splash", "Game"], "layers": ["Default", "", "Ball", "Brick"],
      "tags": ["Ball"], "ignoredCollisions": [["Ball", "Ball"], ["Ball", "Brick"]],
      "fixedDeltaTime": 0.02, "gravity": [0, -5], "referenceResolution": [720, 1280],
      "defaultEase": "InOutSine", "fontPath": "/fonts/Plain.ttf" })"));
  EXPECT_EQ(settings.scenes, (std::vector<std::string>{"Splash", "Game"}));
  // A layer's index is its place in the list, and the empty name still takes up slot 1. Default,
  // "", Ball, Brick therefore puts Ball at 2 and Brick at 3.
  EXPECT_EQ(settings.LayerIndex("Ball"), 2);
  EXPECT_EQ(settings.LayerIndex("Brick"), 3);
  EXPECT_EQ(settings.layers[1], "");
  EXPECT_EQ(settings.tags, std::vector<std::string>{"Ball"});
  EXPECT_FALSE(settings.LayersCollide(2, 2));
  // The file names this pair as Ball, Brick (2, 3), and it is asked here as (3, 2): one entry
  // switches off both orders.
  EXPECT_FALSE(settings.LayersCollide(3, 2));
  EXPECT_TRUE(settings.LayersCollide(0, 2));
  // Layers collide unless their pair is listed. Ball ignores itself because of its own entry,
  // while Brick has none.
  EXPECT_TRUE(settings.LayersCollide(3, 3));
  EXPECT_FLOAT_EQ(settings.fixedDeltaTime, 0.02f);
  EXPECT_EQ(settings.gravity, glm::vec2(0, -5));
  EXPECT_EQ(settings.referenceResolution, glm::vec2(720, 1280));
  EXPECT_EQ(settings.defaultEase, "InOutSine");
  EXPECT_EQ(settings.fontPath, "/fonts/Plain.ttf");
}

TEST_F(ProjectFile, KeepsTheDefaultsOfWhatItLeavesOut) {
  ASSERT_TRUE(Load(R"({ "scenes": ["Game"] })"));
  EXPECT_EQ(settings.scenes, std::vector<std::string>{"Game"});
  EXPECT_FLOAT_EQ(settings.fixedDeltaTime, 1.0f / 60.0f);
  EXPECT_EQ(settings.layers[0], "Default");
}

TEST_F(ProjectFile, HandsItsEaseToTheTweensWhenItBecomesTheProjectsSettings) {
  ASSERT_TRUE(Load(R"({ "defaultEase": "InOutSine" })"));
  // The load above succeeded, but into the fixture's copy, so the tweens still use OutQuad.
  EXPECT_EQ(Engine::DefaultEase(), Engine::Ease::OutQuad) << "a copy of the settings is not the project's";
  // Hides the fixture's settings member for the rest of the test. The loads below name
  // ProjectSettings::Current() directly, which is what makes the reader pass the ease on.
  const Engine::Testing::ProjectSettingsGuard settings;
  EXPECT_TRUE(ProjectSettingsReader::Load(folder.Path(), ProjectSettings::Current(), errors));
  EXPECT_EQ(Engine::DefaultEase(), Engine::Ease::InOutSine);
  std::ofstream(folder.File("project.json")) << R"({ "defaultEase": "Wobbly" })";
  EXPECT_FALSE(ProjectSettingsReader::Load(folder.Path(), ProjectSettings::Current(), errors));
  EXPECT_EQ(Engine::DefaultEase(), Engine::Ease::InOutSine) << "a broken file hands nothing over";
}

// One faulty project.json and the single error it must give. The pointer is the JSON path of the
// offending value, empty when the text does not parse at all, and message needs to be just a part
// of the reported text.
struct BadProject {
  const char* name;
  const char* json;
  const char* pointer;
  const char* message;
};
// GoogleTest finds this by argument type and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const BadProject& c, std::ostream* os) { *os << c.name; }

// Each row breaks one rule, so one error is expected per row. TooManyLayers lists "0" to "32",
// which is 33 names, one above the limit. HugeStep is a valid double but beyond a float's range of
// about 3.4e38, so it gets its own message, not the "at most 1" one that SlowStep gets.
const BadProject kBadProjects[] = {
    {"Malformed", R"({ "scenes": [ )", "", "malformed JSON"},
    {"UnknownKey", R"({ "scene": [] })", "/scene", "unknown field \"scene\" on the project settings"},
    {"MissingScene", R"({ "scenes": ["Menu"] })", "/scenes/0",
     "dangling reference \"Menu\": there is no scenes/Menu.json"},
    {"EscapingScene", R"({ "scenes": ["../Game"] })", "/scenes/0", "escapes assets/"},
    {"DuplicateScene", R"({ "scenes": ["Game", "Game"] })", "/scenes/1", "duplicate id \"Game\""},
    {"DuplicateLayer", R"({ "layers": ["Default", "Ball", "Ball"] })", "/layers/2", "duplicate id \"Ball\""},
    {"DuplicateTag", R"({ "tags": ["Ball", "Ball"] })", "/tags/1", "duplicate id \"Ball\""},
    {"TooManyLayers", R"({ "layers": ["0","1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16",
        "17","18","19","20","21","22","23","24","25","26","27","28","29","30","31","32"] })",
     "/layers", "at most 32 layer names"},
    {"UnknownLayerPair", R"({ "ignoredCollisions": [["Default", "Water"]] })", "/ignoredCollisions/0",
     "unknown layer \"Water\""},
    {"NotAPair", R"({ "ignoredCollisions": [["Default"]] })", "/ignoredCollisions/0", "expected a pair of layer names"},
    {"UnknownEase", R"({ "defaultEase": "Wobbly" })", "/defaultEase", "unknown enum member \"Wobbly\""},
    {"ZeroStep", R"({ "fixedDeltaTime": 0 })", "/fixedDeltaTime", "out of range: expected a number above 0"},
    {"HugeStep", R"({ "fixedDeltaTime": 1e300 })", "/fixedDeltaTime", "out of range: expected a number that fits a float"},
    {"SlowStep", R"({ "fixedDeltaTime": 2 })", "/fixedDeltaTime", "above 0 and at most 1"},
    {"WrongKindGravity", R"({ "gravity": -9.81 })", "/gravity", "wrong kind: expected [x, y]"},
};

class BadProjects : public ProjectFile, public ::testing::WithParamInterface<BadProject> {};

TEST_P(BadProjects, AreOneErrorAndLeaveTheSettingsAlone) {
  // Taken before the load, to compare with afterwards: a file with an error must not be applied in
  // part.
  const ProjectSettings before = settings;
  EXPECT_FALSE(Load(GetParam().json));
  // Stops the test on any other count, since the lines below index the first error.
  ASSERT_EQ(errors.Count(), 1u);
  EXPECT_EQ(errors.Items()[0].pointer, GetParam().pointer) << errors.Items()[0].ToString();
  EXPECT_NE(errors.Items()[0].message.find(GetParam().message), std::string::npos) << errors.Items()[0].ToString();
  EXPECT_EQ(settings.scenes, before.scenes);
  EXPECT_EQ(settings.collides, before.collides);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EachError, BadProjects, ::testing::ValuesIn(kBadProjects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectAssets, ReadWithoutErrors) {
  ProjectSettings settings;
  DataErrors errors("project.json");
  EXPECT_TRUE(ProjectSettingsReader::Load(QUENLOCK_ASSETS_DIR, settings, errors));
  // Reports each error as its own failure, so one run shows everything wrong with the assets.
  for (const auto& e : errors.Items()) ADD_FAILURE() << e.ToString();
  ASSERT_FALSE(settings.scenes.empty());
}

}  // namespace
