/*
 * Checks that eases convert to and from their names, that their curves keep fixed ends and known
 * shapes, and that an ease can be read and set through a generic field.
 */
#include "Engine/Tween/Ease.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "Engine/Data/Fields.hpp"

namespace Engine::Testing {
namespace {

// The tests cast an index in this table to an Ease, so names must stand in the order of the enum
// values, which start at 0.
constexpr auto& kNames = EnumNames<Ease>::names;

TEST(Ease, EveryNameParsesBackToItsEase) {
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    Ease parsed = Ease::Linear;
    ASSERT_TRUE(TryParseEase(kNames[i], parsed)) << kNames[i];
    EXPECT_EQ(parsed, static_cast<Ease>(i));
    EXPECT_EQ(ToString(parsed), kNames[i]);
  }
  // A failed parse must leave the output as it was, so it starts from a value other than Linear.
  Ease untouched = Ease::InBack;
  EXPECT_FALSE(TryParseEase("inOutSine", untouched)) << "names are exact";
  EXPECT_EQ(untouched, Ease::InBack);
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << kNames[i];
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << kNames[i];
  }
}

TEST(Ease, NamedCurvesHaveTheirShape) {
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
  // (1 - cos(pi / 4)) / 2 = (1 - 0.7071068) / 2 = 0.1464466.
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f), 0.1464466f, 1e-5f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "pulls back first";
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "overshoots last";
  EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
}

TEST(Ease, IsADesignerFieldByMemberName) {
  Ease ease = Ease::InOutSine;
  const FieldRef field = MakeFieldRef(ease);
  ASSERT_EQ(field.kind, FieldRef::Kind::Enum);
  EXPECT_EQ(field.enumNames[static_cast<std::size_t>(field.getEnum(&ease))], "InOutSine");
  field.setEnum(&ease, static_cast<int>(Ease::OutBack));
  EXPECT_EQ(ease, Ease::OutBack);
}

}  // namespace
}  // namespace Engine::Testing
