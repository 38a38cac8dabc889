#include <gtest/gtest.h>

#include <memory>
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
      std::vector<Uint32> expected(length), spanned = pixels, spannedExpected(length);
      for (int i = 0; i < length; ++i) expected[i] = Impl::Blend(texels[i], pixels[i]);
      for (int i = 0; i < length; ++i) spannedExpected[i] = Impl::Blend(texels[0], pixels[i]);
      Impl::BlendRow(texels.data(), pixels.data(), length);
      ASSERT_EQ(pixels, expected) << "length " << length << ", alpha " << alpha;
      Impl::BlendSpan(texels[0], spanned.data(), length);  // one colour over the row
      ASSERT_EQ(spanned, spannedExpected) << "one colour, length " << length << ", alpha " << alpha;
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

// A plain-coloured rectangle filled straight into the surface covers the
// pixels, and gives them the values, that the software renderer's own
// blended fill does: at every alpha, at fractional and partly outside places.
TEST(FillRectInSurface, FillsAsTheSoftwareRenderer) {
  constexpr int w = 37, h = 29;
  std::mt19937 random(11);
  std::uniform_int_distribution<Uint32> any;
  const Engine::Rect rects[] = {{0, 0, w, h}, {-3.7f, 5.2f, 20.5f, 10.9f}, {10.2f, 3.9f, 0.4f, 0.3f},
                                {30.5f, 20.5f, 12.0f, 14.0f}, {4.99f, 7.01f, 3.5f, 2.49f}};
  const Engine::Color colours[] = {{1, 0, 0, 0}, {0.2f, 0.4f, 0.6f, 1.0f / 255.0f}, {0, 0, 0, 0.5f},
                                   {1, 1, 1, 254.0f / 255.0f}, {0.3f, 0.9f, 0.1f, 1}};
  for (const Engine::Rect& rect : rects)
    for (const Engine::Color& colour : colours) {
      std::unique_ptr<Impl> ours = Impl::Offscreen(w, h);
      Engine::Sdl::SurfacePtr theirs(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, Engine::Sdl::PixelFormat));
      Engine::Sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(theirs.get()));
      ASSERT_TRUE(renderer);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const Uint32 pixel = any(random) | (y % 2 ? 0xff000000u : 0u);
          static_cast<Uint32*>(ours->surface->pixels)[y * ours->surface->pitch / 4 + x] = pixel;
          static_cast<Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x] = pixel;
        }
      ours->FillRectInSurface(rect, colour);
      const SDL_FRect at = ours->ToSdl(rect);
      SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer.get(), colour.R8(), colour.G8(), colour.B8(), colour.A8());
      SDL_RenderFillRectF(renderer.get(), &at);
      SDL_RenderFlush(renderer.get());
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(static_cast<Uint32*>(ours->surface->pixels)[y * ours->surface->pitch / 4 + x],
                    static_cast<Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x])
              << "at " << x << ", " << y << " filling " << rect.x << ", " << rect.y << ", " << rect.w << " x "
              << rect.h << " with alpha " << int(colour.A8());
    }
}

}  // namespace
