// Designer files as a careless or hostile designer might write them: each bad
// input is one clear error at its JSON pointer, never a crash, a hang or a
// silently kept value.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "DataFixture.hpp"
#include "Engine/Core/ImageFileSize.hpp"
#include "Engine/Data/DataCheck.hpp"
#include "Engine/Data/DataFiles.hpp"
#include "Engine/Data/Instantiate.hpp"
#include "Engine/Data/JsonParse.hpp"
#include "Engine/Data/ObjectReader.hpp"
#include "Engine/Physics/CircleCollider2D.hpp"
#include "Engine/Render/Image.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "TempFolder.hpp"

namespace {

using Engine::DataErrors;

struct BadText {
  const char* name;
  std::string text;
  const char* pointer;
  const char* message;
};
void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

// Children nested `levels` deep, as a designer tool gone wrong might write them.
std::string NestedChildren(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

const BadText kBadTexts[] = {
    {"NumberTooLargeForADouble", R"({ "components": [{ "type": "Engine.CircleCollider2D", "radius": 1e400 }] })",
     "/components/0/radius", "a number too large"},
    {"NestingBeyondTheLimit", NestedChildren(10000), "/children/0/children/0/children/0", "nested too deep: at most 64"},
    {"DuplicateKey", R"({ "name": "A", "name": "B" })", "/name", "duplicate id: the key \"name\" is given twice"},
    {"DuplicateKeyInAList", R"({ "components": [{ "type": "Engine.Camera", "type": "Engine.Label" }] })",
     "/components/0/type", "duplicate id"},
    {"Malformed", R"({ "name": )", "", "malformed JSON"},
};

class BadTexts : public ::testing::TestWithParam<BadText> {};

TEST_P(BadTexts, AreOneErrorAndNoValue) {
  DataErrors errors("inline.json");
  EXPECT_FALSE(Engine::JsonParse::Text(GetParam().text, errors).has_value());
  ASSERT_EQ(errors.Count(), 1u);
  EXPECT_EQ(errors.Items()[0].pointer.substr(0, std::string(GetParam().pointer).size()), GetParam().pointer)
      << errors.Items()[0].ToString();
  EXPECT_NE(errors.Items()[0].message.find(GetParam().message), std::string::npos) << errors.Items()[0].ToString();
}

INSTANTIATE_TEST_SUITE_P(EachFault, BadTexts, ::testing::ValuesIn(kBadTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonParse, NestingUpToTheLimitIsRead) {
  DataErrors errors("inline.json");
  // Each level of children is two levels of JSON: an object and its array.
  EXPECT_TRUE(Engine::JsonParse::Text(NestedChildren(31), errors).has_value());
  EXPECT_TRUE(errors.Empty());
  EXPECT_FALSE(Engine::JsonParse::Text(NestedChildren(32), errors).has_value());
}

// Values of the right kind that no game can use: each is an error with its pointer and the valid range.
struct BadNumber {
  const char* name;
  const char* component;
  const char* pointer;
  const char* message;
};
void PrintTo(const BadNumber& c, std::ostream* os) { *os << c.name; }

const BadNumber kBadNumbers[] = {
    {"ColourChannelAboveOne", R"("type": "Engine.SpriteRenderer", "color": [1.5, 0, 0])", "/color/0",
     "out of range: expected a number from 0 to 1, found the number 1.5"},
    {"NegativeBoxSize", R"("type": "Engine.BoxCollider2D", "size": [1, -2])", "/size/1", "expected a number from 0 to 1e+06"},
    {"NegativeRadius", R"("type": "Engine.CircleCollider2D", "radius": -0.5)", "/radius", "from 0 to 1e+06"},
    {"PolygonPointFarAway", R"("type": "Engine.PolygonCollider2D", "points": [[0, 0], [1e30, 0], [0, 1]])",
     "/points/1/0", "from -1e+06 to 1e+06"},
    {"LifetimeBeforeItStarts", R"("type": "Engine.PooledLifetime", "lifetime": -1)", "/lifetime", "at least 0"},
    {"NegativeMass", R"("type": "Engine.Rigidbody2D", "mass": -1)", "/mass", "at least 0"},
    {"NoPixelsPerUnit", R"("type": "Engine.SpriteRenderer", "pixelsPerUnit": 0)", "/pixelsPerUnit", "from 0.01 to 100000"},
    {"InfiniteAsAFloat", R"("type": "Engine.CircleCollider2D", "radius": 1e39)", "/radius", "that fits a float"},
    {"InfiniteInAVector", R"("type": "Engine.BoxCollider2D", "offset": [-1e39, 0])", "/offset/0", "that fits a float"},
    {"CameraOfNoSize", R"("type": "Engine.Camera", "orthographicSize": 0)", "/orthographicSize", "above 0"},
    {"HugeFont", R"("type": "Engine.Label", "fontSize": 100000)", "/fontSize", "from 0 to 1000"},
    {"EndlessBurst", R"("type": "Engine.ParticleSystem", "burstCount": 2147483647)", "/burstCount", "from 0 to 10000"},
    {"EndlessParticles", R"("type": "Engine.ParticleSystem", "maxParticles": 2147483647)", "/maxParticles",
     "from 0 to 10000"},
};

class BadNumbers : public DataTest::DataFixture, public ::testing::WithParamInterface<BadNumber> {};

TEST_P(BadNumbers, AreOneErrorWithTheirRange) {
  ReadTemplate(std::string(R"({ "components": [{ )") + GetParam().component + " }] }");
  ASSERT_EQ(errors.size(), 1u) << ErrorList();
  EXPECT_TRUE(HasError("inline.json", std::string("/components/0") + GetParam().pointer, GetParam().message))
      << ErrorList();
}

INSTANTIATE_TEST_SUITE_P(EachField, BadNumbers, ::testing::ValuesIn(kBadNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

// A live value set out of range in code comes back inside the range in a copy.
class RangeCopy : public DataTest::DataFixture {};

TEST_F(RangeCopy, BringsALiveValueInsideTheRange) {
  Engine::GameObject* ball = Engine::GameObject::Create("Ball");
  ball->AddComponent<Engine::CircleCollider2D>()->radius = -3.0f;
  Engine::GameObject* copy = Engine::Instantiate(*ball);
  EXPECT_EQ(copy->GetComponent<Engine::CircleCollider2D>()->radius, 0.0f);
}

// File names in fields, read against an assets folder of the test's own.
class AssetFiles : public ::testing::Test {
 protected:
  AssetFiles() : library(folder.Path()) {
    std::filesystem::create_directories(folder.Path() / "sprites");
    Engine::Image pixel{1, 1, {255, 255, 255, 255}};
    pixel.SavePng(folder.File("sprites/dot.png"));
    Engine::Image wide{Engine::kMaxImageSide + 1, 1,
                       std::vector<std::uint8_t>(std::size_t(Engine::kMaxImageSide + 1) * 4, 255)};
    wide.SavePng(folder.File("sprites/wide.png"));
    std::ofstream(outside.File("secret.png")) << "x";
    std::filesystem::create_symlink(outside.File("secret.png"), folder.Path() / "sprites/link.png");
    library.SetChecksFiles(true);
  }

  // The errors of a template holding one component with these fields.
  DataErrors Read(const std::string& component) {
    DataErrors errors("inline.json");
    Engine::LoadContext context{errors, &library, {}};
    Engine::ObjectReader(context).ReadTemplate(nlohmann::json::parse(R"({ "components": [{ )" + component + " }] }"),
                                               "Inline");
    return errors;
  }

  Engine::Testing::TestHost host;
  Engine::Testing::TempFolder folder, outside;
  Engine::DataLibrary library;
};

TEST_F(AssetFiles, NamesThatCannotBeUsedAreErrors) {
  struct Case {
    const char* component;
    const char* message;
  };
  for (const Case& c : {
           Case{R"("type": "Engine.SpriteRenderer", "sprite": "../sprites/dot.png")", "escapes assets/"},
           Case{R"("type": "Engine.SpriteRenderer", "sprite": "/etc/hostname")", "escapes assets/"},
           Case{R"("type": "Engine.UIImage", "sprite": "sprites/link.png")", "escapes assets/"},
           Case{R"("type": "Engine.SpriteRenderer", "sprite": "sprites/none.png")", "dangling reference"},
           Case{R"("type": "Engine.SpriteRenderer", "sprite": "sprites/wide.png")", "more than 8192 on a side"},
           Case{R"("type": "Engine.DestructibleSprite", "picture": "../x.png")", "escapes assets/"},
           Case{R"("type": "Engine.DestructibleSprite", "picture": "sprites/dot.png", "blockPixels": 2147483647)",
                "out of range: expected a number from 1 to 8192"},
           Case{R"("type": "Engine.DestructibleSprite")", "missing image"},
           Case{R"("type": "Engine.DestructibleSprite", "picture": "")", "missing image"},
       }) {
    SCOPED_TRACE(c.component);
    const DataErrors errors = Read(c.component);
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_NE(errors.Items()[0].message.find(c.message), std::string::npos) << errors.Items()[0].ToString();
  }
  EXPECT_TRUE(Read(R"("type": "Engine.SpriteRenderer", "sprite": "sprites/dot.png")").Empty());
  EXPECT_TRUE(Read(R"("type": "Engine.SpriteRenderer")").Empty()) << "a sprite renderer may draw no sprite";
}

// In the game a missing file leaves the rest of the file in use (the component
// that opens it says so); a name that escapes assets/ stays an error.
TEST_F(AssetFiles, OnlyTheCheckRequiresNamedFilesToExist) {
  library.SetChecksFiles(false);
  EXPECT_TRUE(Read(R"("type": "Engine.SpriteRenderer", "sprite": "sprites/none.png")").Empty());
  EXPECT_EQ(Read(R"("type": "Engine.SpriteRenderer", "sprite": "../sprites/dot.png")").Count(), 1u);
}

// Designer text with control characters comes out escaped: one error stays one line.
TEST(DataErrorLines, EscapeControlCharactersOfDesignerText) {
  DataErrors errors("templates/Ball.json");
  errors.Add("/components/0/na\nme", "unknown field " + Engine::Quoted("na\nme\x1b[31m") + " on Engine.Camera");
  EXPECT_EQ(errors.Items()[0].ToString(),
            "templates/Ball.json: /components/0/na\\nme: unknown field \"na\\nme\\x1b[31m\" on Engine.Camera");
}

// A project without a first scene cannot start the game, so the check says so too.
TEST(DataCheck, AnEmptyBuildListIsAnError) {
  Engine::Testing::TestHost host;
  Engine::Testing::TempFolder folder;
  std::ofstream(folder.File("project.json")) << R"({ "scenes": [] })";
  const Engine::Testing::ProjectSettingsGuard settings;
  const Engine::DataCheckReport report = Engine::DataCheck::Run(folder.Path());
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0].ToString(),
            "project.json: /scenes: missing scene: the build list needs at least the first scene");
}

// The whole reading path of a file: a huge nested file is an error of that file, not a crash.
TEST(DataFiles, ADeeplyNestedFileIsAnErrorOfThatFile) {
  Engine::Testing::TempFolder folder;
  std::ofstream(folder.File("Deep.json")) << NestedChildren(20000);
  DataErrors errors("templates/Deep.json");
  EXPECT_FALSE(Engine::DataFiles::ReadJson(folder.File("Deep.json"), errors).has_value());
  ASSERT_EQ(errors.Count(), 1u);
  EXPECT_NE(errors.Items()[0].message.find("nested too deep"), std::string::npos);
}

// Two templates that name each other, one of them broken: both are reported and
// both unusable, whichever is read first (the check reads A first, a game may read B).
TEST(TemplateCycles, ABrokenOneBreaksTheOtherInEitherOrder) {
  Engine::Testing::TestHost host;
  Engine::Testing::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "templates");
  std::ofstream(folder.File("templates/A.json"))
      << R"({ "components": [{ "type": "Engine.ObjectPool", "poolTemplate": "template:B" },
                             { "type": "Engine.CircleCollider2D", "radiuss": 1 }] })";
  std::ofstream(folder.File("templates/B.json"))
      << R"({ "components": [{ "type": "Engine.ObjectPool", "poolTemplate": "template:A" }] })";
  for (const char* first : {"A", "B"}) {
    SCOPED_TRACE(first);
    Engine::DataLibrary library(folder.Path());
    std::vector<std::string> lines;
    library.SetErrorSink([&](const DataErrors& errors) {
      for (const Engine::DataError& e : errors.Items()) lines.push_back(e.ToString());
    });
    EXPECT_EQ(library.FindTemplate(first), nullptr);
    EXPECT_EQ(library.FindTemplate(std::string(first) == "A" ? "B" : "A"), nullptr);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "templates/A.json: /components/1/radiuss: unknown field \"radiuss\" on Engine.CircleCollider2D"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "templates/B.json: /components/0/poolTemplate: the template \"A\" has errors"),
              lines.end());
  }
}

}  // namespace
