// Every field kind read from JSON, and the error for a value of the wrong kind.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "DataFixture.hpp"
#include "DataTestTypes.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace {

using DataTest::Kinds;
using DataTest::Mood;

// Reads one Test.Kinds component from JSON and checks either the values that land in it or the
// error that comes out. A test passes Read a fragment of JSON members, which becomes part of a
// one-component template that the shared fixture reads, with errors collected in the fixture's
// list. Two tables drive the parameterised suites: a good row pairs its fragment with a predicate
// over the component, a bad row with a pointer and a message. Both suites derive from FieldKinds,
// and the framework builds a new fixture per row, so no row sees the component of another.
class FieldKinds : public DataTest::DataFixture {
 protected:
  // The Test.Kinds component of a template holding one with these fields.
  Kinds* Read(const std::string& fields) {
    // The fragment is bare members, without braces or a leading comma. The comma is added here,
    // and left out for an empty fragment because a trailing comma is not valid JSON.
    // Read("\"count\": -7") gives { "components": [{ "type": "Test.Kinds", "count": -7}] }.
    _root = ReadTemplate(R"({ "components": [{ "type": "Test.Kinds")" + std::string(fields.empty() ? "" : ", ") +
                         fields + "}] }");
    // Null when no template came back, so a test that looks at fields must assert the pointer
    // first.
    return _root ? _root->GetComponent<Kinds>() : nullptr;
  }

 private:
  // Owns the tree that the pointer from Read points into. A second Read in the same test replaces
  // it, and the earlier pointer then dangles.
  std::unique_ptr<Engine::GameObject> _root;
};

TEST_F(FieldKinds, LeftOutFieldsKeepTheirDefaults) {
  Kinds* kinds = Read("");
  ASSERT_NE(kinds, nullptr);
  // A field that is left out is not an error; the entry here holds nothing but its type.
  EXPECT_TRUE(errors.empty()) << ErrorList();
  EXPECT_TRUE(kinds->flag);
  EXPECT_EQ(kinds->count, 3);
  EXPECT_FLOAT_EQ(kinds->speed, 10.0f);
  EXPECT_EQ(kinds->label, "none");
  EXPECT_EQ(kinds->mood, Mood::Calm);
  EXPECT_EQ(kinds->spin, glm::vec3(5, 10, 0));
  // An unset template or asset field converts to false.
  EXPECT_FALSE(kinds->spawn);
  EXPECT_FALSE(kinds->record);
  EXPECT_TRUE(kinds->Enabled());
}

struct GoodValue {
  const char* name;
  // Spliced into the component entry by Read, so it follows the same rule: members only, no braces
  // around them.
  const char* fields;
  // A predicate rather than an expected value, because the rows look at fields of different types
  // and still have to share one array.
  std::function<bool(const Kinds&)> holds;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const GoodValue& c, std::ostream* os) { *os << c.name; }

// Rows such as flag false and count -7 differ from the defaults true and 3, so a field that was
// skipped fails. NullAsset equals its default and shows that null is accepted without an error.
// For the layer mask, Ball is bit 2 and Default bit 0, which gives 0b101; in the hex colour the
// last pair, 80, is an alpha of 128.
const GoodValue kGoodValues[] = {
    {"Bool", R"("flag": false)", [](const Kinds& k) { return !k.flag; }},
    {"Int", R"("count": -7)", [](const Kinds& k) { return k.count == -7; }},
    {"FloatFromWholeNumber", R"("speed": 2)", [](const Kinds& k) { return k.speed == 2.0f; }},
    {"Float", R"("speed": 2.5)", [](const Kinds& k) { return k.speed == 2.5f; }},
    {"String", R"("label": "hi")", [](const Kinds& k) { return k.label == "hi"; }},
    {"EnumByMemberName", R"("mood": "Furious")", [](const Kinds& k) { return k.mood == Mood::Furious; }},
    {"EnumWithItsOwnValues", R"("rank": "High")", [](const Kinds& k) { return k.rank == DataTest::Rank::High; }},
    {"Vec2", R"("size": [2, 3.5])", [](const Kinds& k) { return k.size == glm::vec2(2, 3.5f); }},
    {"Vec3", R"("spin": [1, 2, 3])", [](const Kinds& k) { return k.spin == glm::vec3(1, 2, 3); }},
    {"ColourOfThree", R"("tint": [1, 0, 0])", [](const Kinds& k) { return k.tint == Engine::Color(1, 0, 0, 1); }},
    {"ColourOfFour", R"("tint": [0, 1, 0, 0.5])",
     [](const Kinds& k) { return k.tint == Engine::Color(0, 1, 0, 0.5f); }},
    {"ColourInHex", R"("tint": "#FF000080")",
     [](const Kinds& k) { return k.tint == Engine::Color::FromBytes(255, 0, 0, 128); }},
    {"LayerMaskByNames", R"("ground": ["Ball", "Default"])",
     [](const Kinds& k) { return k.ground.bits == 0b101u && k.ground.Contains(2) && !k.ground.Contains(1); }},
    {"EmptyLayerMask", R"("ground": [])", [](const Kinds& k) { return k.ground.bits == 0u; }},
    {"ListOfInts", R"("numbers": [1, 2, 3])",
     [](const Kinds& k) {
       // Vector equality covers length and order, so elements added to older ones or read out of
       // order would fail.
       return k.numbers == std::vector<int>{1, 2, 3};
     }},
    {"ListOfEnums", R"("moods": ["Eager", "Calm"])",
     [](const Kinds& k) {
       return k.moods == std::vector<Mood>{Mood::Eager, Mood::Calm};
     }},
    {"ListOfVec2", R"("points": [[1, 2], [3, 4]])",
     [](const Kinds& k) {
       return k.points == std::vector<glm::vec2>{{1, 2}, {3, 4}};
     }},
    {"Template", R"("spawn": "template:Ball")", [](const Kinds& k) { return k.spawn.Name() == "Ball"; }},
    {"Asset", R"("record": "asset:Records/Second")", [](const Kinds& k) { return k.record->title == "second"; }},
    {"NullAsset", R"("record": null)", [](const Kinds& k) { return !k.record; }},
    {"NullReference", R"("body": null)", [](const Kinds& k) { return !k.body; }},
    {"Disabled", R"("enabled": false)", [](const Kinds& k) { return !k.Enabled(); }},
};

// FieldKinds already brings in the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class GoodValues : public FieldKinds, public ::testing::WithParamInterface<GoodValue> {};

TEST_P(GoodValues, AreRead) {
  Kinds* kinds = Read(GetParam().fields);
  ASSERT_NE(kinds, nullptr);
  // Checked apart from the predicate, which could also hold through a default while the value
  // itself was refused.
  EXPECT_TRUE(errors.empty()) << ErrorList();
  EXPECT_TRUE(GetParam().holds(*kinds));
}

// The row's name becomes part of the test's name, as in EachKind/GoodValues.AreRead/Bool, so names
// must be unique within the table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachKind, GoodValues, ::testing::ValuesIn(kGoodValues),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadValue {
  const char* name;
  const char* fields;
  // Relative to the component entry; the test puts /components/0 in front.
  const char* pointer;
  const char* message;
};
void PrintTo(const BadValue& c, std::ostream* os) { *os << c.name; }

// The pointer goes as deep as the fault: a string inside a vector is reported at /spin/1, while a
// vector of the wrong length is reported at /size as a whole. 4294967296 is 2 to the power 32, a
// whole number that a 32-bit int cannot hold.
const BadValue kBadValues[] = {
    {"BoolFromString", R"("flag": "yes")", "/flag", "wrong kind: expected true or false, found the string \"yes\""},
    {"IntFromFraction", R"("count": 2.5)", "/count", "wrong kind: expected a whole number, found the number 2.5"},
    {"IntTooLarge", R"("count": 4294967296)", "/count", "wrong kind: expected a whole number, found the number 4294967296"},
    {"FloatFromString", R"("speed": "fast")", "/speed", "wrong kind: expected a number"},
    {"StringFromNumber", R"("label": 3)", "/label", "wrong kind: expected a string, found the number 3"},
    {"EnumFromNumber", R"("mood": 1)", "/mood", "wrong kind: expected an enum member name"},
    {"UnknownEnumMember", R"("mood": "Sleepy")", "/mood",
     "unknown enum member \"Sleepy\"; expected one of: Calm, Eager, Furious"},
    {"Vec2OfOne", R"("size": [1])", "/size", "wrong kind: expected [x, y], found an array"},
    {"Vec3WithString", R"("spin": [1, "a", 3])", "/spin/1", "wrong kind: expected a number"},
    {"ColourInBadHex", R"("tint": "#GG0000")", "/tint", "wrong kind: expected a colour"},
    {"LayerMaskFromName", R"("ground": "Ball")", "/ground",
     "wrong kind: expected a list of layer names, found the string \"Ball\""},
    {"UnknownLayerInMask", R"("ground": ["Ball", "Lava"])", "/ground/1", "unknown layer \"Lava\""},
    {"ListFromObject", R"("numbers": {})", "/numbers", "wrong kind: expected an array, found an object"},
    {"ListElement", R"("numbers": [1, "two"])", "/numbers/1", "wrong kind: expected a whole number"},
    {"TemplateWithoutPrefix", R"("spawn": "Ball")", "/spawn", "wrong kind: expected \"template:Name\" or null"},
    {"MissingTemplate", R"("spawn": "template:Nope")", "/spawn",
     "dangling reference \"Nope\": there is no templates/Nope.json"},
    {"AssetOfAnotherType", R"("record": "asset:Other")", "/record",
     "wrong kind: the asset \"Other\" is not of this field's type"},
    {"ReferenceFromNumber", R"("body": 5)", "/body", "wrong kind: expected a path like \"Parent/Child\" or null"},
    {"EnabledFromNumber", R"("enabled": 0)", "/enabled", "wrong kind: expected true or false"},
};

class BadValues : public FieldKinds, public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadValues, AreOneErrorAtTheirPointer) {
  // The component is not looked at: what counts here is the error list.
  Read(GetParam().fields);
  // Exactly one, so a wrong value must not set off further errors about the same entry.
  ASSERT_EQ(errors.size(), 1u) << ErrorList();
  EXPECT_TRUE(HasError("inline.json", std::string("/components/0") + GetParam().pointer, GetParam().message))
      << ErrorList();
}

INSTANTIATE_TEST_SUITE_P(EachKind, BadValues, ::testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
