/*
 * Feeds colour-tagged strings to ParseRichText and compares the whole list of spans it returns, so
 * text, order and colour must all match, then looks up single colours by name and by hex value
 * through ParseColorName.
 */
#include "Engine/UI/RichText.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

// A tag that cannot be read, such as an unknown name, five hex digits or a lone closing tag, stays
// as text in the base colour. A pair with nothing inside gives no span, and an unclosed tag
// colours to the end.
TEST(RichText, SplitsTextIntoColouredSpans) {
  const Color base{0.5f, 0.5f, 0.5f, 1};
  const Color red = Color::Red(), white = Color::White();
  const Color teal = Color::FromBytes(0x00, 0x80, 0x80);
  struct Case {
    const char* text;
    std::vector<TextSpan> expected;
  } cases[] = {
      {"plain", {{"plain", base}}},
      {"", {}},
      {"Action => <color=White>Save</Color>", {{"Action => ", base}, {"Save", white}}},
      {"<COLOR=red>a</color>b", {{"a", red}, {"b", base}}},
      {"<color=#008080>t</color>", {{"t", teal}}},
      {"<color=#FF000080>h</color>", {{"h", Color::FromBytes(255, 0, 0, 128)}}},
      {"<color=\"red\">q</color>", {{"q", red}}},
      {"<color=red>a<color=white>b</color>c</color>d", {{"a", red}, {"b", white}, {"c", red}, {"d", base}}},
      {"<color=red>open to the end", {{"open to the end", red}}},
      {"<color=red></color>x", {{"x", base}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>", base}}},
      {"a</color>b", {{"a</color>b", base}}},
      {"x<color=red", {{"x<color=red", base}}},
      {"1 < 2 <b>", {{"1 < 2 <b>", base}}},
      {"<color=#12345>x", {{"<color=#12345>x", base}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, base), c.expected) << c.text;
}

TEST(RichText, ColourNamesAndHexValues) {
  Color c;
  ASSERT_TRUE(ParseColorName("Orange", c));
  EXPECT_EQ(c, Color::FromBytes(255, 165, 0));
  ASSERT_TRUE(ParseColorName("#0000ff", c));
  EXPECT_EQ(c, Color::Blue());
  EXPECT_FALSE(ParseColorName("#00gg00", c));
  EXPECT_FALSE(ParseColorName("", c));
  // A known name with more letters after it is no match.
  EXPECT_FALSE(ParseColorName("reddish", c));
}

}  // namespace
}  // namespace Engine
