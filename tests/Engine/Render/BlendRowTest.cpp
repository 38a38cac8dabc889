#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Engine/Render/RenderTargetImpl.hpp"

namespace {

using Impl = Engine::RenderTarget::Impl;

// A row blended four pixels at a time gives what the pixel-by-pixel blend
// gives, for every alpha, over opaque and see-through pixels, whatever the
// row's length (the lanes and the tail).
TEST(BlendRow, AgreesWithTheOnePixelBlendToTheBit) {
  std::mt19937 random(7);
  std::uniform_int_distribution<Uint32> any;
  for (int length : {1, 3, 4, 7, 13, 48}) {
    for (Uint32 alpha = 0; alpha < 256; ++alpha) {
      std::vector<Uint32> texels(length), pixels(length);
      for (int i = 0; i < length; ++i) {
        texels[i] = (alpha << 24) | (any(random) & 0xffffff);
        pixels[i] = any(random);
        if (i % 2) pixels[i] |= 0xff000000u;  // the frame is mostly opaque
      }
      std::vector<Uint32> expected(length);
      for (int i = 0; i < length; ++i) expected[i] = Impl::Blend(texels[i], pixels[i]);
      Impl::BlendRow(texels.data(), pixels.data(), length);
      ASSERT_EQ(pixels, expected) << "length " << length << ", alpha " << alpha;
    }
  }
}

TEST(BlendRow, KeepsThePixelUnderAClearTexelAndTakesAnOpaqueOne) {
  std::vector<Uint32> texels{0x00ffffffu, 0xff123456u, 0x00000000u, 0xff000000u, 0x80ff0000u};
  std::vector<Uint32> pixels{0xff0000ffu, 0xff0000ffu, 0x7f00ff00u, 0x00ffffffu, 0xff0000ffu};
  const Uint32 half = pixels[4];
  Impl::BlendRow(texels.data(), pixels.data(), int(texels.size()));
  EXPECT_EQ(pixels[0], 0xff0000ffu);
  EXPECT_EQ(pixels[1], 0xff123456u);
  EXPECT_EQ(pixels[2], 0x7f00ff00u);
  EXPECT_EQ(pixels[3], 0xff000000u);
  EXPECT_EQ(pixels[4], Impl::Blend(0x80ff0000u, half));
  EXPECT_NE(pixels[4], half);
}

// Tinting a row (lanes and tail) rounds each channel down, as a form with the tint baked in does.
TEST(TintRow, RoundsEveryChannelAsABakedTint) {
  for (const Engine::Texture::Impl::Tint tint : {Engine::Texture::Impl::Tint{255, 255, 255, 128},
                                                 Engine::Texture::Impl::Tint{0, 17, 254, 1},
                                                 Engine::Texture::Impl::Tint{200, 100, 50, 255}}) {
    std::vector<Uint32> texels;
    for (Uint32 byte = 0; byte < 256; ++byte)
      texels.push_back(byte << 24 | (255 - byte) << 16 | (byte * 7 % 256) << 8 | (byte ^ 0x5a));
    texels.push_back(0xfffefdfcu);  // 257 texels: the last one goes through the tail
    std::vector<Uint32> tinted(texels.size());
    Impl::TintRow(texels.data(), tinted.data(), int(texels.size()), tint);
    for (std::size_t i = 0; i < texels.size(); ++i) {
      const Uint32 t = texels[i];
      const Uint32 expected = ((t >> 24) * tint.a / 255) << 24 | (((t >> 16) & 0xff) * tint.r / 255) << 16 |
                              (((t >> 8) & 0xff) * tint.g / 255) << 8 | (t & 0xff) * tint.b / 255;
      ASSERT_EQ(tinted[i], expected) << "texel " << i;
    }
  }
}

}  // namespace
