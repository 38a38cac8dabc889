#pragma once
// Coloured text laid out in lines and drawn into an image, in pixels. Lines
// break at newlines and, when a width limit is given, at spaces before the
// text would pass it; a word wider than the limit stands alone on its line.
// Spaces at a wrapped line's end are dropped.
#include <string>
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Render/Image.hpp"
#include "Engine/UI/RichText.hpp"

namespace Engine {

class Font;

struct TextRun {
  std::string text;
  Color color;
  int x = 0;  // from the block's left edge
};

struct TextLine {
  std::vector<TextRun> runs;
  int width = 0;
};

struct TextBlock {
  std::vector<TextLine> lines;
  int width = 0;       // the widest line
  int height = 0;      // lines x the font's line height
  int lineHeight = 0;
};

// alignX places each line in the block's width: 0 left, 0.5 centred, 1 right.
// maxWidth 0 or less: no limit.
TextBlock LayoutText(const std::vector<TextSpan>& spans, const Font& font, int maxWidth, float alignX);
// The block on a transparent image of its size (at least 1 x 1, at most
// kMaxTextImageSide on a side: what lies beyond is cut off).
constexpr int kMaxTextImageSide = 4096;
Image DrawTextBlock(const TextBlock& block, const Font& font);

}  // namespace Engine
