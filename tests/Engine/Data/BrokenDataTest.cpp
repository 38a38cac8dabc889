// Every kind of bad designer data, each in a small file under tests/data/broken:
// the error names the file, the JSON pointer of the bad value and what was expected.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "DataFixture.hpp"
#include "Engine/Data/DataCheck.hpp"
#include "Engine/Data/DataFiles.hpp"
#include "Engine/Data/SceneReader.hpp"
#include "TempFolder.hpp"

namespace {

using DataTest::DataFixture;

// One row per fault. The kind picks both the folder and the lookup, the name is the file's name
// without .json, and an empty pointer means the whole document. The message need only be a part of
// the reported text, while the pointer must match exactly.
struct BrokenFile {
  const char* kind;  // "template" or "asset"
  const char* name;
  const char* pointer;
  const char* message;
};
// GoogleTest finds this overload by argument type and prints the row's name in its output instead
// of the raw bytes of the struct.
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

// Read by two tests: each row is loaded alone by BrokenData and looked up again in the report on
// the whole folder. A new row needs its file under templates/ or data/ and raises the totals
// written out in ACheckListsEveryErrorOfTheFolder. Names also become test names, so they must be
// unique and use letters and digits only.
const BrokenFile kBrokenFiles[] = {
    {"template", "UnknownType", "/components/0/type", "unknown type \"Engine.Nope\""},
    {"template", "UnknownField", "/components/0/radiuss", "unknown field \"radiuss\" on Engine.CircleCollider2D"},
    {"template", "WrongKind", "/components/0/radius", "wrong kind: expected a number, found the string \"big\""},
    {"template", "UnknownEnumMember", "/components/0/bodyType",
     "unknown enum member \"Floating\"; expected one of: Dynamic, Kinematic, Static"},
    {"template", "UnknownLayer", "/layer", "unknown layer \"Water\""},
    {"template", "DanglingReference", "/components/0/feedbacks/0",
     "dangling reference \"Missing\": no object named \"Missing\""},
    {"template", "DuplicateId", "/components/0/feedbacks/0", "duplicate id \"Flash\""},
    {"template", "EscapingName", "/components/0/material", "name \"../../secret\" escapes assets/"},
    {"template", "MissingAsset", "/components/0/material", "dangling reference \"Nope\": there is no data/Nope.json"},
    {"template", "ContainsItself", "/children/0/template", "template \"ContainsItself\" contains itself"},
    {"template", "Malformed", "", "malformed JSON"},
    {"template", "NumberTooLarge", "/components/0/radius", "a number too large"},
    {"template", "DuplicateKey", "/name", "duplicate id: the key \"name\" is given twice"},
    {"template", "EscapingSprite", "/components/0/sprite", "the image \"../outside.png\" escapes assets/"},
    {"template", "MissingPicture", "/components/0/picture", "missing image"},
    {"asset", "UnknownAssetType", "/type", "unknown type \"Engine.Nope\""},
    {"asset", "WrongKindAsset", "/friction", "wrong kind: expected a number, found a boolean"},
    {"asset", "OutOfRange", "/friction", "out of range: expected a number at least 0, found the number -0.5"},
};

// DataFixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class BrokenData : public DataFixture, public ::testing::WithParamInterface<BrokenFile> {
 protected:
  BrokenData() : DataFixture("broken") {}
};

TEST_P(BrokenData, IsOneClearErrorAndLoadsAsNothing) {
  const BrokenFile& c = GetParam();
  const bool isTemplate = std::string(c.kind) == "template";
  const std::string file = std::string(isTemplate ? "templates/" : "data/") + c.name + ".json";
  // The lookup reads the file, and its errors reach `errors` through the sink that the fixture
  // set.
  if (isTemplate) EXPECT_EQ(Library().FindTemplate(c.name), nullptr);
  else EXPECT_EQ(Library().FindAsset(c.name), nullptr);
  // Exactly one error is required, so a fault that sets off follow-up errors fails here too; the
  // list is printed to show them.
  ASSERT_EQ(errors.size(), 1u) << ErrorList();
  EXPECT_TRUE(HasError(file, c.pointer, c.message)) << ErrorList();
}

// Names each case after its row, so a failure or a test filter shows the broken file instead of an
// index.
INSTANTIATE_TEST_SUITE_P(EachKind, BrokenData, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The same folder without a parameter, for tests that run once and not per row.
class BrokenScene : public DataFixture {
 protected:
  BrokenScene() : DataFixture("broken") {}
};

TEST_F(BrokenScene, ReportsItsDanglingReferenceAndBuildsNothing) {
  // The scene is read directly and not through the library, so its errors are collected here;
  // `errors` of the fixture does not receive them.
  Engine::DataErrors own("scenes/BrokenScene.json");
  Engine::LoadContext context{own, &Library(), {}};
  const auto json = Engine::DataFiles::ReadJson(DataTest::TestData("broken") / "scenes/BrokenScene.json", own);
  // The value is dereferenced next, so a file that could not be parsed has to end the test here.
  ASSERT_TRUE(json);
  EXPECT_EQ(Engine::SceneReader::Read(*json, "BrokenScene", 1, context), nullptr);
  ASSERT_EQ(own.Count(), 1u);
  EXPECT_EQ(own.Items()[0].ToString(),
            "scenes/BrokenScene.json: /objects/0/components/0/target: dangling reference \"Nowhere\": no object named "
            "\"Nowhere\"");
}

TEST_F(BrokenScene, ACheckListsEveryErrorOfTheFolder) {
  const Engine::DataCheckReport report = Engine::DataCheck::Run(DataTest::TestData("broken"));
  // One error per broken file, the scene and the missing file included; the fine scene adds none.
  EXPECT_EQ(report.errors.size(), std::size(kBrokenFiles) + 2);
  for (const BrokenFile& c : kBrokenFiles) {
    // Same path rule as in IsOneClearErrorAndLoadsAsNothing, since the report names files relative
    // to the folder.
    const std::string file = std::string(std::string(c.kind) == "template" ? "templates/" : "data/") + c.name + ".json";
    // Looks for the row anywhere in the report, so the test does not depend on the order of
    // errors. With the total checked above, a row that is found leaves no room for unlisted
    // extras.
    const bool listed = std::any_of(report.errors.begin(), report.errors.end(), [&](const Engine::DataError& e) {
      return e.file == file && e.pointer == c.pointer && e.message.find(c.message) != std::string::npos;
    });
    EXPECT_TRUE(listed) << file;
  }
  EXPECT_EQ(report.scenes, 2);
  EXPECT_EQ(report.Summary(),
            "checked 2 scenes, 16 templates, 3 assets, 0 other JSON files and project.json: 20 errors");
}

TEST(DataCheck, AGoodFolderHasNoErrorsAndASummary) {
  Engine::Testing::TestHost host;
  const Engine::Testing::ProjectSettingsGuard settings;
  const Engine::DataCheckReport report = Engine::DataCheck::Run(DataTest::TestData("good"));
  // Reports every error as a failure with its own text, which tells more than a count that is not
  // zero.
  for (const Engine::DataError& e : report.errors) ADD_FAILURE() << e.ToString();
  EXPECT_EQ(report.Summary(),
            "checked 2 scenes, 2 templates, 3 assets, 0 other JSON files and project.json: no errors");
}

TEST(DataCheck, CountsErrorLinesOfAssetHooksAsErrorsOfTheirFile) {
  Engine::Testing::TestHost host;
  Engine::Testing::TempFolder folder;
  // The folders come first because an ofstream does not create them and would write nothing.
  std::filesystem::create_directories(folder.Path() / "data");
  std::filesystem::create_directories(folder.Path() / "scenes");
  // Each temporary stream closes at the end of its statement, so the file is complete on disk
  // before the check runs.
  std::ofstream(folder.File("project.json")) << R"({ "scenes": ["Main"] })";
  std::ofstream(folder.File("scenes/Main.json")) << R"({ "objects": [] })";
  std::filesystem::create_directories(folder.Path() / "sounds");
  std::ofstream(folder.File("sounds/none.wav")) << "not a sound";  // there, so only the clip's own hook can fail
  std::ofstream(folder.File("data/Click.json")) << R"({ "type": "Engine.AudioClip", "file": "sounds/none.wav" })";
  const Engine::Testing::ProjectSettingsGuard settings;
  const Engine::DataCheckReport report = Engine::DataCheck::Run(folder.Path());
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0].file, "data/Click.json");
  // The message comes from the clip's own loading and names the sound, while the error is filed
  // under the JSON that refers to it.
  EXPECT_NE(report.errors[0].message.find("sounds/none.wav could not be read"), std::string::npos)
      << report.errors[0].message;
}

}  // namespace

namespace {
// Every other file is judged by project.json's layers and tags: one bad value
// there is its one error, not one more for every layer and tag named elsewhere.
TEST(DataCheck, StopsAtABadProjectFile) {
  Engine::Testing::TestHost host;
  Engine::Testing::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "scenes");
  // The layers and tags are good and only fixedDeltaTime is out of range. The scene uses "Ball"
  // four times, twice as a tag and twice as a layer, so a check that went on without these
  // settings could add errors to the single one expected.
  std::ofstream(folder.File("project.json"))
      << R"({ "scenes": ["Main"], "layers": ["Default", "Ball"], "tags": ["Ball"], "fixedDeltaTime": -1 })";
  std::ofstream(folder.File("scenes/Main.json"))
      << R"({ "objects": [{ "tag": "Ball", "layer": "Ball" }, { "tag": "Ball", "layer": "Ball" }] })";
  const Engine::Testing::ProjectSettingsGuard settings;
  const Engine::DataCheckReport report = Engine::DataCheck::Run(folder.Path());
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0].ToString(),
            "project.json: /fixedDeltaTime: out of range: expected a number above 0 and at most 1, found the number -1");
}

// Of two assets of one kind with an equal key, the later file by name gets the error and the
// message points to the earlier one.
TEST(DataCheck, ReportsASecondRecordOfAKindWithTheSameIdentifier) {
  Engine::Testing::TestHost host;
  Engine::Testing::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "data");
  std::filesystem::create_directories(folder.Path() / "scenes");
  std::ofstream(folder.File("project.json")) << R"({ "scenes": ["Main"] })";
  std::ofstream(folder.File("scenes/Main.json")) << R"({ "objects": [] })";
  // Gives A and B the key "one", C an empty key and D "two". E repeats D's key, and F has "one" as
  // the title of another type. Only the pairs A and B, and D and E, therefore clash.
  for (const char* name : {"A", "B", "C", "D"})
    std::ofstream(folder.File(std::string("data/") + name + ".json"))
        << R"({ "type": "Test.KeyedRecord", "key": ")" << (name[0] == 'C' ? "" : name[0] == 'D' ? "two" : "one")
        << "\" }";
  std::ofstream(folder.File("data/E.json")) << R"({ "type": "Test.KeyedRecord", "key": "two" })";
  std::ofstream(folder.File("data/F.json")) << R"({ "type": "Test.Record", "title": "one" })";
  const Engine::Testing::ProjectSettingsGuard settings;
  const Engine::DataCheckReport report = Engine::DataCheck::Run(folder.Path());
  // Collected beforehand so that a wrong count prints the texts of all errors found.
  std::string all;
  for (const Engine::DataError& e : report.errors) all += e.ToString() + "\n";
  ASSERT_EQ(report.errors.size(), 2u) << "an empty key and other kinds do not count\n" << all;
  EXPECT_EQ(report.errors[0].ToString(), "data/B.json: /key: duplicate id \"one\", also in data/A.json");
  EXPECT_EQ(report.errors[1].ToString(), "data/E.json: /key: duplicate id \"two\", also in data/D.json");
}
}  // namespace
