/*
 * Paints a sprite from two palette roles each time the base class calls Apply. Every row gets one
 * blended colour, repeated across the columns, and the finished bytes become a new texture for the
 * sprite.
 */
#include "Tessel/Modules/ColorSystem/PaletteGradient.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Data/Fields.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Render/Texture.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::ColorSystem::PaletteGradient, "Tessel.Modules.ColorSystem.PaletteGradient", 0)

namespace Tessel::Modules::ColorSystem {

namespace {
constexpr int kColumns = 2;

// Adding 0.5 before the cast rounds to the nearest step: a channel of 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void PaletteGradient::Describe(Engine::Fields& fields) {
  fields.Field("top", top);
  fields.Field("bottom", bottom);
  // Apply divides by rows - 1, so 2 is the smallest usable count.
  fields.Field("rows", rows, Engine::Range::Between(2, 4096));
}

void PaletteGradient::Apply(ColorPalette* palette) {
  auto* sprite = GetComponent<Engine::SpriteRenderer>();
  if (!palette || !sprite) return;
  const Engine::Color from = palette->ColorOf(top), to = palette->ColorOf(bottom);
  std::vector<std::uint8_t> pixels;
  pixels.reserve(std::size_t(rows) * kColumns * 4);
  for (int y = 0; y < rows; ++y) {
    // Runs from 0 in the first row to 1 in the last; the next line turns 0.25 into 0.0625 * 2.5 =
    // 0.156.
    float t = float(y) / float(rows - 1);
    t = t * t * (3.0f - 2.0f * t);  // smooth at both ends
    const Engine::Color c = Engine::Color::Lerp(from, to, t);
    for (int x = 0; x < kColumns; ++x) pixels.insert(pixels.end(), {Byte(c.r), Byte(c.g), Byte(c.b), 255});
  }
  sprite->SetTexture(std::make_shared<Engine::Texture>(kColumns, rows, pixels.data(), kColumns * 4));
  sprite->color = Engine::Color::White();
}

}  // namespace Tessel::Modules::ColorSystem
