/*
 * Blends colours and converts their channels between floats and bytes.
 */
#include "Engine/Core/Color.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Clamping first keeps the result within 0 to 255, so the cast cannot wrap; 0.5 becomes 127.5,
// which lround takes to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Color Color::Lerp(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::uint8_t Color::R8() const { return ToByte(r); }
std::uint8_t Color::G8() const { return ToByte(g); }
std::uint8_t Color::B8() const { return ToByte(b); }
std::uint8_t Color::A8() const { return ToByte(a); }

}  // namespace Engine
