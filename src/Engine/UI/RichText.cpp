/*
 * Turns tagged text into coloured spans in one pass from left to right. The parser keeps a stack
 * of open colours and the start of the pending run; a recognised tag first flushes that run in the
 * colour in force before it, then changes the stack. Characters that form no valid tag simply stay
 * in the run, so malformed markup needs no error path.
 */
#include "Engine/UI/RichText.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The parameter is unsigned because std::tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool ParseHexByte(std::string_view two, std::uint8_t& out) {
  unsigned value = 0;
  for (char c : two) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'a' && c <= 'f')                   ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F')                   ? c - 'A' + 10
                                                                 : -1;
    if (digit < 0) return false;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  out = static_cast<std::uint8_t>(value);
  return true;
}

bool ParseHex(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour and eight overwrite it.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size() / 2; ++i)
    if (!ParseHexByte(hex.substr(i * 2, 2), bytes[i])) return false;
  out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

void Append(std::vector<TextSpan>& spans, std::string_view text, Color color) {
  if (text.empty()) return;
  if (!spans.empty() && spans.back().color == color) spans.back().text += text;
  else spans.push_back({std::string(text), color});
}

// Reads "<color=value>" at text[0]; gives the colour and the tag's length.
bool ReadOpenTag(std::string_view text, Color& color, std::size_t& length) {
  const std::size_t close = text.find('>');
  if (close == std::string_view::npos || Lower(text.substr(0, 7)) != "<color=") return false;
  // The matched prefix contains no '>', so close is at least 7 here and the subtraction cannot
  // wrap.
  std::string_view value = text.substr(7, close - 7);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (!ParseColorName(value, color)) return false;
  length = close + 1;
  return true;
}

bool IsCloseTag(std::string_view text) { return text.size() >= 8 && Lower(text.substr(0, 8)) == "</color>"; }

}  // namespace

bool ParseColorName(std::string_view value, Color& out) {
  if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1), out);
  static const std::pair<const char*, const char*> names[] = {
      {"aqua", "00ffff"},      {"black", "000000"}, {"blue", "0000ff"},  {"brown", "a52a2a"},  {"cyan", "00ffff"},
      {"darkblue", "00008b"},  {"fuchsia", "ff00ff"}, {"green", "008000"}, {"grey", "808080"}, {"gray", "808080"},
      {"lightblue", "add8e6"}, {"lime", "00ff00"},  {"magenta", "ff00ff"}, {"maroon", "800000"}, {"navy", "000080"},
      {"olive", "808000"},     {"orange", "ffa500"}, {"purple", "800080"}, {"red", "ff0000"},    {"silver", "c0c0c0"},
      {"teal", "008080"},      {"white", "ffffff"}, {"yellow", "ffff00"}};
  const std::string lower = Lower(value);
  for (auto [name, hex] : names)
    if (lower == name) return ParseHex(hex, out);
  return false;
}

std::vector<TextSpan> ParseRichText(std::string_view text, Color base) {
  std::vector<TextSpan> spans;
  std::vector<Color> open;
  std::size_t runStart = 0;
  std::size_t i = 0;
  const auto current = [&] { return open.empty() ? base : open.back(); };
  while (i < text.size()) {
    Color color;
    std::size_t length = 0;
    if (text[i] == '<' && ReadOpenTag(text.substr(i), color, length)) {
      // Flush before the push: the text ahead of the tag still belongs to the enclosing colour.
      Append(spans, text.substr(runStart, i - runStart), current());
      open.push_back(color);
    } else if (text[i] == '<' && !open.empty() && IsCloseTag(text.substr(i))) {
      Append(spans, text.substr(runStart, i - runStart), current());
      open.pop_back();
      length = 8;
    } else {
      // Step one byte only, so a real tag soon after a stray '<' is still found, as in
      // "a<b<color=red>c".
      ++i;
      continue;
    }
    i += length;
    runStart = i;
  }
  // Text after the last tag is still pending here: "a<color=red>b" has emitted "a" in the base
  // colour, and this adds "b" in red.
  Append(spans, text.substr(runStart), current());
  return spans;
}

}  // namespace Engine
