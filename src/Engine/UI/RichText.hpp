#pragma once
// Rich text with colour tags: "<color=red>..</color>", "<color=#RRGGBB>",
// "<color=#RRGGBBAA>" and quoted values ("<color=\"Yellow\">"); tag names and
// colour names in any case, tags nest. A tag that does not parse (an unknown
// colour, a closing tag with nothing open) stays in the text as written; a tag
// left open runs to the end.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.hpp"

namespace Engine {

struct TextSpan {
  std::string text;
  Color color;
  bool operator==(const TextSpan&) const = default;
};

// Splits text into runs of one colour; `base` is the colour outside any tag.
// Adjacent runs of the same colour merge; empty runs are dropped.
std::vector<TextSpan> ParseRichText(std::string_view text, Color base);
// A colour name (red, white, orange, ...) or #RRGGBB / #RRGGBBAA.
bool ParseColorName(std::string_view value, Color& out);

}  // namespace Engine
