/*
 * A plain value type that stores what it is given: neither the constructors nor the product clamp,
 * and the byte getters limit a channel only in what they return.
 */
#pragma once
// A colour with float channels in [0, 1].
#include <cstdint>

namespace Engine {

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  // A default colour is opaque white, so multiplying by it changes nothing.
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }

  static Color Lerp(Color a, Color b, float t);
  static Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
  std::uint8_t R8() const;
  std::uint8_t G8() const;
  std::uint8_t B8() const;
  std::uint8_t A8() const;

  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Compares the floats exactly, so a rounding error makes two colours differ.
  bool operator==(const Color&) const = default;
};

}  // namespace Engine
