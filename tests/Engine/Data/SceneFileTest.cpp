// Scene files: object nodes, UI rectangles, template instances with
// overrides, and references by path from the scene's roots.
#include <gtest/gtest.h>

#include <ostream>

#include "DataFixture.hpp"
#include "DataTestTypes.hpp"
#include "Engine/Data/DataFiles.hpp"
#include "Engine/Data/SceneReader.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace {

using DataTest::Kinds;
using DataTest::Target;
using Engine::GameObject;

// Builds scenes from JSON and checks the resulting objects, references and overrides, or the
// errors when the scene is refused. ReadFirst takes a scene file from the good test data through
// the file reader and then the scene reader, while other tests hand JSON text to the fixture's
// ReadScene. Either way the errors end up in the fixture's list, so a null scene can be explained
// by printing it. The scenes are examined as built, before activation.
class SceneFile : public DataTest::DataFixture {
 protected:
  std::unique_ptr<Engine::Scene> ReadFirst() {
    // A collector of its own, named after the scene file so that its errors carry that path. The
    // file reader and the scene reader both add to it.
    Engine::DataErrors own("scenes/First.json");
    // The library is where the scene's template instances are looked up.
    Engine::LoadContext context{own, &Library(), {}};
    auto json = Engine::DataFiles::ReadJson(DataTest::TestData("good") / "scenes/First.json", own);
    // Skipped when the file gave no JSON, and the result is then null like that of a refused
    // scene. The 0 is the build index, which the first test reads back.
    auto scene = json ? Engine::SceneReader::Read(*json, "First", 0, context) : nullptr;
    // Copied before the local collector goes away, and on failure too, since the tests print this
    // list when the scene is null.
    errors.insert(errors.end(), own.Items().begin(), own.Items().end());
    return scene;
  }
};

TEST_F(SceneFile, BuildsItsObjectsWithTheirReferencesResolved) {
  auto scene = ReadFirst();
  ASSERT_NE(scene, nullptr) << ErrorList();
  EXPECT_EQ(scene->Name(), "First");
  EXPECT_EQ(scene->BuildIndex(), 0);
  // The tests below find these roots by name: Player, Enemy, Manager, Menu and Ball A.
  ASSERT_EQ(scene->Roots().size(), 5u);
  GameObject* player = scene->FindRoot("Player");
  GameObject* enemy = scene->FindRoot("Enemy");
  EXPECT_EQ(player->Tag(), "Ball");
  EXPECT_EQ(player->Layer(), 2);
  EXPECT_EQ(player->Transform().LocalPosition(), glm::vec3(1, 2, 0));
  EXPECT_EQ(player->GetComponent<Target>()->level, 4);
  auto* kinds = scene->FindRoot("Manager")->GetComponent<Kinds>();
  // Compares addresses: the reference must lead to the very object in this scene, not to an equal
  // one elsewhere.
  EXPECT_EQ(kinds->body.Get(), player->FindChild("Body"));
  // The field refers to a component, so the path has to end at the Target on the player rather
  // than at the player object.
  EXPECT_EQ(kinds->target.Get(), player->GetComponent<Target>());
  EXPECT_EQ(kinds->poked.Get(), player->GetComponent<Target>());
  // Asserted rather than expected, because the element at index 1 is read next.
  ASSERT_EQ(kinds->targets.size(), 2u);
  EXPECT_EQ(kinds->targets[1].Get(), enemy->GetComponent<Target>());
  EXPECT_FALSE(player->IsLive());  // built, not yet activated
}

TEST_F(SceneFile, GivesUIObjectsTheirRectangle) {
  auto scene = ReadFirst();
  ASSERT_NE(scene, nullptr) << ErrorList();
  const Engine::RectTransform* rect = scene->FindRoot("Menu")->Rect();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchorMin, glm::vec2(0, 0));
  EXPECT_EQ(rect->anchorMax, glm::vec2(1, 1));
  EXPECT_EQ(rect->pivot, glm::vec2(0.5f, 0.5f));  // left out: the default
  EXPECT_EQ(rect->sizeDelta, glm::vec2(0, 0));
  // An object that is not part of the UI has no rectangle at all: Rect returns null, not one with
  // default values.
  EXPECT_EQ(scene->FindRoot("Player")->Rect(), nullptr);
}

TEST_F(SceneFile, AppliesAnInstancesOverridesWithReferencesFromTheScene) {
  auto scene = ReadFirst();
  ASSERT_NE(scene, nullptr) << ErrorList();
  GameObject* ball = scene->FindRoot("Ball A");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->Transform().LocalPosition(), glm::vec3(0, 5, 0));
  auto* kinds = ball->GetComponent<Kinds>();
  EXPECT_FLOAT_EQ(kinds->speed, 20.0f);
  ASSERT_EQ(kinds->targets.size(), 1u);
  // Enemy is a root of the scene and lies outside the ball, so this path can be resolved only from
  // the scene, not from within the instance.
  EXPECT_EQ(kinds->targets[0].Get(), scene->FindRoot("Enemy")->GetComponent<Target>());
  EXPECT_EQ(kinds->body.Get(), ball->FindChild("Body"));  // the template's own reference, into the instance
  EXPECT_EQ(ball->FindChild("Body")->Tag(), "Brick");
}

struct BadScene {
  const char* name;
  const char* json;
  // Given in full from the root of the document, so nothing is put in front of it.
  const char* pointer;
  const char* message;
};
void PrintTo(const BadScene& c, std::ostream* os) { *os << c.name; }

// Each row holds one fault. In DanglingPath the object A is found and B is not, so the message
// names B, the step that failed. The rows about target tell three cases apart: a type that does
// not exist, a component that exists but does not fit the field, and a path without a type where
// no component fits. AmbiguousPath has two roots named B and a reference that would have to choose
// between them.
const BadScene kBadScenes[] = {
    {"NoObjectList", R"({ "roots": [] })", "", "wrong kind: expected a scene { \"objects\": [...] }"},
    {"UnknownTopField", R"({ "objects": [], "lights": 1 })", "/lights", "unknown field \"lights\" on a scene"},
    {"NodeNotAnObject", R"({ "objects": [3] })", "/objects/0", "wrong kind: expected an object node"},
    {"UnknownNodeField", R"({ "objects": [{ "nmae": "A" }] })", "/objects/0/nmae",
     "unknown field \"nmae\" on an object node"},
    {"UnknownTag", R"({ "objects": [{ "tag": "Wall" }] })", "/objects/0/tag", "unknown tag \"Wall\""},
    {"ComponentsNotAList", R"({ "objects": [{ "components": {} }] })", "/objects/0/components",
     "wrong kind: expected an array"},
    {"ComponentWithoutType", R"({ "objects": [{ "components": [{}] }] })", "/objects/0/components/0",
     "wrong kind: expected a component { \"type\": \"Dotted.Name\", fields... }"},
    {"UnknownRectField", R"({ "objects": [{ "rect": { "width": 3 } }] })", "/objects/0/rect/width",
     "unknown field \"width\" on a rect"},
    {"DanglingPath", R"({ "objects": [{ "name": "A", "components": [{ "type": "Test.Kinds", "body": "A/B" }] }] })",
     "/objects/0/components/0/body", "dangling reference \"A/B\": no object named \"B\""},
    {"UnknownComponentType",
     R"({ "objects": [{ "name": "A", "components": [{ "type": "Test.Kinds", "target": "A:Test.Nope" }] }] })",
     "/objects/0/components/0/target", "unknown type \"Test.Nope\""},
    {"ComponentOfAnotherType",
     R"({ "objects": [{ "name": "A", "components": [{ "type": "Test.Kinds", "target": "A:Test.Kinds" }] }] })",
     "/objects/0/components/0/target", "wrong kind: the component \"Test.Kinds\" does not fit this field"},
    {"NoFittingComponent",
     R"({ "objects": [{ "name": "A", "components": [{ "type": "Test.Kinds", "target": "A" }] }] })",
     "/objects/0/components/0/target", "dangling reference \"A\": no component there fits this field"},
    {"TypedObjectReference",
     R"({ "objects": [{ "name": "A", "components": [{ "type": "Test.Kinds", "body": "A:Test.Kinds" }] }] })",
     "/objects/0/components/0/body", "wrong kind: an object reference is a path without \":Type\""},
    {"AmbiguousPath",
     R"({ "objects": [{ "name": "A", "components": [{ "type": "Test.Kinds", "body": "B" }] }, { "name": "B" }, { "name": "B" }] })",
     "/objects/0/components/0/body", "duplicate id \"B\": two siblings have this name"},
    {"MissingTemplate", R"({ "objects": [{ "template": "Nope" }] })", "/objects/0/template",
     "dangling reference \"Nope\": there is no templates/Nope.json"},
    {"OverrideOfMissingChild",
     R"({ "objects": [{ "template": "Ball", "overrides": [{ "path": "Wheel", "tag": "Ball" }] }] })",
     "/objects/0/overrides/0/path", "dangling reference \"Wheel\": no object named \"Wheel\""},
    {"OverrideOfMissingComponent",
     R"({ "objects": [{ "template": "Ball", "overrides": [{ "path": "Body", "type": "Test.Kinds" }] }] })",
     "/objects/0/overrides/0/type", "dangling reference: no component \"Test.Kinds\" at \"Body\""},
};

// Derives from the shared fixture directly, since the rows bring their own JSON and have no use
// for ReadFirst.
class BadScenes : public DataTest::DataFixture, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadScenes, AreOneErrorAndNoScene) {
  // One wrong field deep in a component is enough to refuse the whole scene.
  EXPECT_EQ(ReadScene(GetParam().json), nullptr);
  // Also guards against a fault that is reported twice, for instance once for the node and once
  // for its component.
  ASSERT_EQ(errors.size(), 1u) << ErrorList();
  EXPECT_TRUE(HasError("inline.json", GetParam().pointer, GetParam().message)) << ErrorList();
}

// The row's name ends the test's name, as in EachError/BadScenes.AreOneErrorAndNoScene/UnknownTag,
// so a single row can be run by filter.
INSTANTIATE_TEST_SUITE_P(EachError, BadScenes, ::testing::ValuesIn(kBadScenes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFile, SiblingsMayShareANameThatNoPathGoesThrough) {
  // The counterpart of the AmbiguousPath row: the names are repeated here too, but no reference
  // has to pick one of them.
  auto scene = ReadScene(R"({ "objects": [{ "name": "Brick" }, { "name": "Brick" }] })");
  ASSERT_NE(scene, nullptr) << ErrorList();
  EXPECT_EQ(scene->Roots().size(), 2u);
}

TEST_F(SceneFile, ListsEveryErrorOfAFileNotOnlyTheFirst) {
  // Three faults at different places: the unknown tag on the node, a string where count needs a
  // whole number, and the unknown field colour. Reading has to go on after each for the count
  // below to be 3.
  EXPECT_EQ(ReadScene(R"({ "objects": [{ "tag": "Wall", "components": [{ "type": "Test.Kinds", "count": "x",
                                        "colour": 1 }] }] })"),
            nullptr);
  EXPECT_EQ(errors.size(), 3u) << ErrorList();
}

}  // namespace
