/*
 * Lays text out on one joined string: paragraphs are cut into byte ranges, each range becomes a
 * line of coloured runs, and alignment shifts the runs once the widest line is known. Joining the
 * spans first lets a word cross a colour change without gaining a break there. Drawing walks the
 * finished block and decides nothing about layout.
 */
#include "Engine/UI/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Engine/UI/Font.hpp"

namespace Engine {
namespace {

// The spans as one string, with the span each byte came from.
struct FlatText {
  std::string text;
  // Stays the same length as text, so one byte offset indexes both.
  std::vector<std::size_t> span;
};

FlatText Flatten(const std::vector<TextSpan>& spans) {
  FlatText flat;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    flat.text += spans[i].text;
    flat.span.insert(flat.span.end(), spans[i].text.size(), i);
  }
  return flat;
}

std::size_t SkipSpaces(std::string_view text, std::size_t at, std::size_t end) {
  while (at < end && text[at] == ' ') ++at;
  return at;
}

std::size_t WordEnd(std::string_view text, std::size_t at, std::size_t end) {
  // Leading spaces are passed first, so a call from the end of one word returns the end of the
  // next.
  at = SkipSpaces(text, at, end);
  while (at < end && text[at] != ' ') ++at;
  return at;
}

// Byte ranges [first, second) of the lines of one paragraph (no newline inside).
void BreakParagraph(std::string_view text, std::size_t begin, std::size_t end, const Font& font, int maxWidth,
                    std::vector<std::pair<std::size_t, std::size_t>>& lines) {
  std::size_t start = begin;
  // The body runs at least once, so an empty paragraph still yields an empty line and "a\n\nb"
  // takes three lines.
  do {
    std::size_t fit = WordEnd(text, start, end);  // a line holds at least one word
    while (fit < end && maxWidth > 0) {
      const std::size_t next = WordEnd(text, fit, end);
      // Measures the whole candidate line, spaces included. With glyphs 10 wide and a limit of 50,
      // "ab cd ef" keeps "ab cd" (50) and moves "ef" down, since all of it needs 80.
      if (font.Width(text.substr(start, next - start)) > maxWidth) break;
      fit = next;
    }
    if (maxWidth <= 0) fit = end;
    lines.emplace_back(start, fit);
    // The next line starts on a word; if just spaces remain, start reaches end and no extra line
    // is added.
    start = SkipSpaces(text, fit, end);
  } while (start < end);
}

TextLine MakeLine(const FlatText& flat, const std::vector<TextSpan>& spans, std::size_t begin, std::size_t end,
                  const Font& font) {
  const std::string_view text = flat.text;
  TextLine line;
  line.width = font.Width(text.substr(begin, end - begin));
  for (std::size_t at = begin; at < end;) {
    std::size_t runEnd = at;
    while (runEnd < end && flat.span[runEnd] == flat.span[at]) ++runEnd;
    // The run's x is the width of the line's text before it, measured as one piece rather than
    // summed from the earlier runs.
    line.runs.push_back({std::string(text.substr(at, runEnd - at)), spans[flat.span[at]].color,
                         font.Width(text.substr(begin, at - begin))});
    at = runEnd;
  }
  return line;
}

}  // namespace

TextBlock LayoutText(const std::vector<TextSpan>& spans, const Font& font, int maxWidth, float alignX) {
  const FlatText flat = Flatten(spans);
  const std::string_view text = flat.text;
  TextBlock block;
  block.lineHeight = font.LineHeight();
  if (text.empty()) return block;
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  for (std::size_t begin = 0;;) {
    // With no newline left, find returns npos and the minimum turns it into the text's end, which
    // stops the loop below.
    const std::size_t newline = std::min(text.find('\n', begin), text.size());
    BreakParagraph(text, begin, newline, font, maxWidth, ranges);
    if (newline == text.size()) break;
    begin = newline + 1;
  }
  for (auto [begin, end] : ranges) block.lines.push_back(MakeLine(flat, spans, begin, end, font));
  for (const TextLine& line : block.lines) block.width = std::max(block.width, line.width);
  block.height = int(block.lines.size()) * block.lineHeight;
  for (TextLine& line : block.lines) {
    const int offset = int(std::lround(float(block.width - line.width) * alignX));
    for (TextRun& run : line.runs) run.x += offset;
  }
  return block;
}

Image DrawTextBlock(const TextBlock& block, const Font& font) {
  Image image;
  image.width = std::clamp(block.width, 1, kMaxTextImageSide);
  image.height = std::clamp(block.height, 1, kMaxTextImageSide);
  image.rgba.assign(std::size_t(image.width) * image.height * 4, 0);
  for (std::size_t i = 0; i < block.lines.size() && int(i) * block.lineHeight < image.height; ++i)
    for (const TextRun& run : block.lines[i].runs)
      font.Draw(image, run.x, int(i) * block.lineHeight, run.text, run.color);
  return image;
}

}  // namespace Engine
