/*
 * Checks text from font to pixels: fonts come from a shared cache, rich text is parsed into
 * coloured spans, the spans are laid out into lines of runs, and the block is drawn into an image.
 * The font tests make a TestHost so they can count the warnings in its log. Expected widths and
 * heights are measured with the font under test, so they follow whatever font the project settings
 * name.
 */
#include "Engine/UI/TextLayout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/UI/Font.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"

namespace Engine {
namespace {

std::shared_ptr<Font> DefaultFont(int size = 20) { return Font::Get(ProjectSettings::Current().fontPath, size); }

std::string LineText(const TextLine& line) {
  std::string text;
  for (const TextRun& run : line.runs) text += run.text;
  return text;
}

std::vector<std::string> LineTexts(const TextBlock& block) {
  std::vector<std::string> texts;
  for (const TextLine& line : block.lines) texts.push_back(LineText(line));
  return texts;
}

// Counts the well-covered pixels in columns [x0, x1) whose colour is near `want`, and all of them.
struct Coverage {
  int matching = 0;
  int covered = 0;
};
Coverage CoverageIn(const Image& image, int x0, int x1, Color want) {
  const auto near = [](float a, float b) { return std::abs(a - b) < 8.0f / 255.0f; };
  Coverage c;
  for (int y = 0; y < image.height; ++y)
    for (int x = x0; x < x1; ++x) {
      const Color p = image.At(x, y);
      // Pixels under 0.8 alpha, such as the faint edges of glyphs, count neither as covered nor as
      // matching.
      if (p.a < 0.8f) continue;
      ++c.covered;
      if (near(p.r, want.r) && near(p.g, want.g) && near(p.b, want.b)) ++c.matching;
    }
  return c;
}

TEST(Font, IsSharedPerFileAndSizeAndMissingFilesWarn) {
  Testing::TestHost host;
  const std::shared_ptr<Font> a = DefaultFont(20), b = DefaultFont(20), c = DefaultFont(30);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_GT(c->Width("Quenlock"), a->Width("Quenlock"));
  EXPECT_GT(c->LineHeight(), a->LineHeight());
  EXPECT_EQ(a->Width(""), 0);

  // A missing file and a size of 0 each give null and one warning, which makes the 2 below; the
  // good requests above must add none.
  EXPECT_EQ(Font::Get("/nonexistent/font.ttf", 20), nullptr);
  EXPECT_EQ(Font::Get(ProjectSettings::Current().fontPath, 0), nullptr);
  EXPECT_EQ(host.log().Count(LogLevel::Warning), 2);
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "/nonexistent/font.ttf"));
}

// A label lays its text out again at every change, at every size it steps
// through: a file that is not a font says so once.
TEST(Font, AnUnreadableFontWarnsOnce) {
  Testing::TestHost host;
  Testing::TempFolder folder;
  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // first request.
  std::ofstream(folder.File("broken.ttf")) << std::string(64, '\0');
  // Thirty sizes of one file give one warning, so it is remembered per file, not per size.
  for (int size = 10; size < 40; ++size) EXPECT_EQ(Font::Get(folder.File("broken.ttf"), size), nullptr);
  EXPECT_EQ(host.log().Count(LogLevel::Warning), 1);
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "broken.ttf"));
}

// A label stepping between sizes finds its fonts open; the fonts kept are bounded.
TEST(Font, TheLastFontsAskedForStayOpenUpToTheBound) {
  Testing::TestHost host;
  const int first = 40, kept = int(Font::kKeptOpen);
  // Weak pointers, so that this test does not keep the two fonts alive itself.
  const std::weak_ptr<Font> oldest = DefaultFont(first), again = DefaultFont(first + 1);
  // Fills up to the bound: if that were 8, sizes 40 to 47 would now be open, with 40 the oldest.
  for (int size = first + 2; size < first + kept; ++size) DefaultFont(size);
  ASSERT_FALSE(oldest.expired()) << "nobody holds it, but it is among the last " << kept;
  EXPECT_EQ(DefaultFont(first), oldest.lock()) << "the same font, not opened again";

  DefaultFont(first + kept);  // one more: the least recently asked for (first + 1) closes
  EXPECT_TRUE(again.expired());
  EXPECT_FALSE(oldest.expired()) << "asked for again, it became the newest";

  const std::shared_ptr<Font> held = DefaultFont(first + 1);
  // Twice the bound in new sizes pushes out everything asked for before. The held font lives on
  // through its pointer, and asking again must find it, not open a second copy.
  for (int size = first + kept + 1; size <= first + 3 * kept; ++size) DefaultFont(size);
  EXPECT_TRUE(oldest.expired());
  EXPECT_EQ(DefaultFont(first + 1), held) << "a font someone holds stays shared";
}

TEST(TextLayout, LinesBreakAtNewlinesAndSpacesWithinTheWidth) {
  const std::shared_ptr<Font> font = DefaultFont();
  ASSERT_TRUE(font);
  const int twoWords = font->Width("one two");
  // A width of 0 means no wrapping. Spaces at a break are dropped but leading ones kept, a word
  // too wide for the line overflows unbroken, and empty text has no lines at all.
  struct Case {
    const char* text;
    int maxWidth;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three four", 0, {"one two three four"}},
      {"one two three four", twoWords, {"one two", "three", "four"}},
      {"one two   three", twoWords, {"one two", "three"}},
      {"a\nb\n\nc", 0, {"a", "b", "", "c"}},
      {"  indented", 0, {"  indented"}},
      {"unbreakableword x", font->Width("unbreak"), {"unbreakableword", "x"}},
      {"", 0, {}},
  };
  for (const Case& c : cases) {
    const TextBlock block = LayoutText({{c.text, Color::White()}}, *font, c.maxWidth, 0.0f);
    EXPECT_EQ(LineTexts(block), c.lines) << c.text;
    // A blank line takes full height: the text with one is 4 lines high, the empty text 0.
    EXPECT_EQ(block.height, int(c.lines.size()) * font->LineHeight()) << c.text;
  }
}

TEST(TextLayout, RunsKeepTheirColoursAcrossWrappedLinesAndLinesAlign) {
  const std::shared_ptr<Font> font = DefaultFont();
  ASSERT_TRUE(font);
  // The red span lies on both sides of the line break, so it must become two runs, "cd" and "ef".
  const std::vector<TextSpan> spans = ParseRichText("ab <color=red>cd ef</color> gh", Color::White());
  const TextBlock block = LayoutText(spans, *font, font->Width("ab cd"), 1.0f);
  ASSERT_EQ(LineTexts(block), (std::vector<std::string>{"ab cd", "ef gh"}));
  const TextLine& first = block.lines[0];
  ASSERT_EQ(first.runs.size(), 2u);
  EXPECT_EQ(first.runs[1].text, "cd");
  EXPECT_EQ(first.runs[1].color, Color::Red());
  // Compared as a difference, because right alignment shifts the whole line; the space before "cd"
  // still counts.
  EXPECT_EQ(first.runs[1].x - first.runs[0].x, font->Width("ab "));
  for (const TextLine& line : block.lines) EXPECT_EQ(line.runs[0].x, block.width - line.width);  // right-aligned
  EXPECT_EQ(block.lines[1].runs[0].color, Color::Red());
}

TEST(TextLayout, DrawnBlockShowsEachSpanInItsColour) {
  const std::shared_ptr<Font> font = DefaultFont(32);
  ASSERT_TRUE(font);
  const Color green = Color::FromBytes(0, 255, 0);
  const TextBlock block = LayoutText(ParseRichText("<color=red>HHH</color><color=#00FF00>HHH</color>", Color::White()),
                                     *font, 0, 0.0f);
  const Image image = DrawTextBlock(block, *font);
  ASSERT_EQ(image.width, block.width);
  ASSERT_EQ(image.height, block.height);
  // The spans touch without a space, so the start of the second run is the column that parts the
  // colours.
  const int split = block.lines[0].runs[1].x;
  const Coverage left = CoverageIn(image, 0, split, Color::Red());
  const Coverage right = CoverageIn(image, split, image.width, green);
  // Without a minimum, a blank image would pass the equalities below as 0 == 0.
  EXPECT_GT(left.covered, 50);
  EXPECT_GT(right.covered, 50);
  EXPECT_EQ(left.matching, left.covered);
  EXPECT_EQ(right.matching, right.covered);
}

}  // namespace
}  // namespace Engine
