// Drawing straight into the offscreen surface: texels, tinted or not, blended
// over its pixels four at a time.
#include <algorithm>
#include <cstring>

#include "Engine/Render/RenderTargetImpl.hpp"
#include "Engine/Render/TextureImpl.hpp"

namespace Engine {

// Blends a form's in-memory copy, already at its drawn size, with its top-left corner at (left,
// top) in surface pixels, y down. Clipping moves the start within each row: with left = -5 the
// first visible pixel takes texel 5. The form's copy must be filled beforehand.
void RenderTarget::Impl::BlendCopy(const Texture::Impl::Form& form, int left, int top, Texture::Impl::Tint tint) {
  const RectInt visible = VisiblePart({left, top, form.width, form.height});
  if (visible.w <= 0 || visible.h <= 0) return;
  BlendRows(visible, tint, [&](int y) { return &form.copy[std::size_t(y - top) * form.width + (visible.x - left)]; });
}

// Scales while blending, by nearest texel, so that no form has to be built for a size that may
// last one frame. Each column's byte offset is worked out once and reused by all rows.
void RenderTarget::Impl::BlendSampled(const Texture::Impl& texture, RectInt drawn, bool flipX, bool flipY,
                                      Texture::Impl::Tint tint) {
  const RectInt visible = VisiblePart(drawn);
  if (visible.w <= 0 || visible.h <= 0) return;
  sampledColumns.resize(std::size_t(visible.w));
  for (int x = 0; x < visible.w; ++x)
    sampledColumns[std::size_t(x)] =
        std::size_t(Texture::Impl::SourceIndex(visible.x + x - drawn.x, texture.width, drawn.w, flipX)) * 4;
  sampledRow.resize(std::size_t(visible.w));
  // One row buffer serves every row, so a returned pointer holds only until the next call;
  // BlendRows finishes a row before asking for another.
  BlendRows(visible, tint, [&](int y) {
    const std::size_t source = std::size_t(Texture::Impl::SourceIndex(y - drawn.y, texture.height, drawn.h, flipY));
    const std::uint8_t* row = &texture.pixels[source * texture.width * 4];
    for (std::size_t i = 0; i < sampledColumns.size(); ++i) sampledRow[i] = Texture::Impl::ToArgb(row + sampledColumns[i]);
    return sampledRow.data();
  });
}

// Cuts a rectangle in surface pixels to the surface and the last pushed clip. An empty result has
// a width or height of 0, never negative, which is what the callers test.
RectInt RenderTarget::Impl::VisiblePart(RectInt drawn) const {
  SDL_Rect area{0, 0, width, height};
  if (!clips.empty()) {
    const RectInt& c = clips.back();
    // Clips are y up, surface rows y down: on a surface 960 high, a clip with y 100 and height 200
    // starts at row 960 - 300 = 660.
    area = {c.x, height - (c.y + c.h), c.w, c.h};
  }
  const int x0 = std::max(drawn.x, std::max(area.x, 0)), x1 = std::min(drawn.x + drawn.w, std::min(area.x + area.w, width));
  const int y0 = std::max(drawn.y, std::max(area.y, 0)), y1 = std::min(drawn.y + drawn.h, std::min(area.y + area.h, height));
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

template <typename RowOf>
void RenderTarget::Impl::BlendRows(RectInt visible, Texture::Impl::Tint tint, RowOf rowOf) {
  // Earlier drawing may still wait in our batch or in SDL's queue. Both must reach the surface
  // before pixels are written directly, or they would land on top of this later drawing.
  FlushBatch();
  SDL_RenderFlush(renderer.get());
  const int x0 = visible.x, x1 = visible.x + visible.w;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  // The rows lie a pitch apart, each in lines of its own: asked for all at
  // once, their cache misses overlap instead of coming one row at a time.
  for (int y = visible.y; y < visible.y + visible.h; ++y) {
    const std::uint8_t* row = pixels + std::size_t(y) * surface->pitch;
    __builtin_prefetch(row + x0 * 4, 1);
    __builtin_prefetch(row + x1 * 4 - 4, 1);
  }
  for (int y = visible.y; y < visible.y + visible.h; ++y) {
    const Uint32* from = rowOf(y);
    auto* to = reinterpret_cast<Uint32*>(pixels + std::size_t(y) * surface->pitch) + x0;
    // The tint goes into a scratch row because the source may be a form's kept copy, which later
    // draws use again.
    if (!tint.IsWhite()) {
      tintedRow.resize(std::size_t(x1 - x0));
      TintRow(from, tintedRow.data(), x1 - x0, tint);
      from = tintedRow.data();
    }
    BlendRow(from, to, x1 - x0);
  }
}

// Four pixels at a time with the same integer steps as Blend, so the two agree
// to the bit; the rest one by one.
void RenderTarget::Impl::BlendRow(const Uint32* from, Uint32* to, int count) {
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    // memcpy moves the lanes because a row can start at any pixel, not just at an address aligned
    // for a vector.
    Lanes s, d;
    std::memcpy(&s, from + x, sizeof s);
    std::memcpy(&d, to + x, sizeof d);
    const Lanes out = BlendLanes(s, d);
    std::memcpy(to + x, &out, sizeof out);
  }
  for (; x < count; ++x) to[x] = Blend(from[x], to[x]);
}

// Blends one colour, ARGB8888 and not premultiplied, over a run of pixels; the vector and single
// steps match those of BlendRow.
void RenderTarget::Impl::BlendSpan(Uint32 colour, Uint32* to, int count) {
  const Lanes s = Lanes{} + colour;
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    Lanes d;
    std::memcpy(&d, to + x, sizeof d);
    const Lanes out = BlendLanes(s, d);
    std::memcpy(to + x, &out, sizeof out);
  }
  for (; x < count; ++x) to[x] = Blend(colour, to[x]);
}

// Red and blue share one product, with eight empty bits between them; green goes alone. A negative
// difference wraps around, and the addition and mask bring back the right byte. Example: 200 over
// 100 at alpha 128 gives 100 + (100 * 128 >> 8) = 150.
RenderTarget::Impl::Lanes RenderTarget::Impl::BlendLanes(Lanes s, Lanes d) {
  const Lanes alpha = s >> 24;
  const Lanes s1 = s & 0xff00ff, d1 = d & 0xff00ff;
  const Lanes rb = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
  const Lanes s2 = s & 0xff00, d2 = d & 0xff00;
  const Lanes g = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00;
  const Lanes a = alpha + ((d >> 24) * (alpha ^ 0xff) >> 8);
  const Lanes mixed = rb | g | (a << 24);
  // Shifting by 8 divides by 256, so the ends need exact cases: at alpha 255, 200 over 100 would
  // come out as 199, and at alpha 0 an opaque pixel's alpha would drop to 254.
  return alpha == 0 ? d : (alpha == 255 ? s : mixed);
}

// (v + 1 + (v >> 8)) >> 8 is v / 255 for every product of two bytes.
void RenderTarget::Impl::TintRow(const Uint32* texels, Uint32* tinted, int count, Texture::Impl::Tint tint) {
  const Lanes tr = Lanes{} + Uint32(tint.r), tg = Lanes{} + Uint32(tint.g);
  const Lanes tb = Lanes{} + Uint32(tint.b), ta = Lanes{} + Uint32(tint.a);
  auto times = [](Lanes byte, Lanes by) {
    const Lanes v = byte * by;
    return (v + 1 + (v >> 8)) >> 8;
  };
  int x = 0;
  // Each group is read in full before it is written, so texels and tinted may be the same row, as
  // when a form is uploaded. Example: 200 tinted by 128 gives 25600 / 255 = 100.
  for (; x + 4 <= count; x += 4) {
    Lanes t;
    std::memcpy(&t, texels + x, sizeof t);
    const Lanes out = (times(t >> 24, ta) << 24) | (times((t >> 16) & 0xff, tr) << 16) |
                      (times((t >> 8) & 0xff, tg) << 8) | times(t & 0xff, tb);
    std::memcpy(tinted + x, &out, sizeof out);
  }
  for (; x < count; ++x) {
    const Uint32 t = texels[x];
    tinted[x] = ((t >> 24) * tint.a / 255) << 24 | (((t >> 16) & 0xff) * tint.r / 255) << 16 |
                (((t >> 8) & 0xff) * tint.g / 255) << 8 | (t & 0xff) * tint.b / 255;
  }
}

void RenderTarget::Impl::FillRectInSurface(Rect r, Color color) {
  FlushBatch();
  SDL_RenderFlush(renderer.get());
  const SDL_FRect f = ToSdl(r);
  // As the software renderer turns a rectangle into pixels: cut towards zero, at least one a side.
  const RectInt drawn{int(f.x), int(f.y), std::max(int(f.w), 1), std::max(int(f.h), 1)};
  const RectInt visible = VisiblePart(drawn);
  if (visible.w <= 0 || visible.h <= 0) return;
  const Texture::Impl::Tint colour{color.R8(), color.G8(), color.B8(), color.A8()};
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = visible.y; y < visible.y + visible.h; ++y)
    FillRow(reinterpret_cast<Uint32*>(pixels + std::size_t(y) * surface->pitch) + visible.x, visible.w, colour);
}

// (v + 1 + (v >> 8)) >> 8 is v / 255 for every product of two bytes.
void RenderTarget::Impl::FillRow(Uint32* pixels, int count, Texture::Impl::Tint colour) {
  // The colour is multiplied by its alpha once for the whole row. Example: 200 over 100 at alpha
  // 128 gives 200 * 128 / 255 = 100 plus 100 * 127 / 255 = 49, so 149 where Blend gives 150: the
  // two are not interchangeable.
  const Uint32 a = colour.a, keep = 255 - a;
  const Uint32 r = colour.r * a / 255, g = colour.g * a / 255, b = colour.b * a / 255;
  auto over = [keep](Lanes channel) {
    const Lanes v = channel * keep;
    return (v + 1 + (v >> 8)) >> 8;
  };
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    Lanes d;
    std::memcpy(&d, pixels + x, sizeof d);
    // No channel can carry into its neighbour: the two rounded-down parts add up to at most a +
    // keep = 255.
    const Lanes out = ((over(d >> 24) + a) << 24) | ((over((d >> 16) & 0xff) + r) << 16) |
                      ((over((d >> 8) & 0xff) + g) << 8) | (over(d & 0xff) + b);
    std::memcpy(pixels + x, &out, sizeof out);
  }
  for (; x < count; ++x) {
    const Uint32 d = pixels[x];
    pixels[x] = ((d >> 24) * keep / 255 + a) << 24 | (((d >> 16) & 0xff) * keep / 255 + r) << 16 |
                (((d >> 8) & 0xff) * keep / 255 + g) << 8 | ((d & 0xff) * keep / 255 + b);
  }
}

// A texel over a pixel, both ARGB8888, rounded as the software renderer's blend.
Uint32 RenderTarget::Impl::Blend(Uint32 s, Uint32 d) {
  // Must keep the same steps as BlendLanes, or the last one to three pixels of a row would differ
  // from the rest.
  const Uint32 alpha = s >> 24;
  if (alpha == 0) return d;
  if (alpha == 255) return s;
  const Uint32 s1 = s & 0xff00ff, d1 = d & 0xff00ff;
  const Uint32 rb = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
  const Uint32 s2 = s & 0xff00, d2 = d & 0xff00;
  const Uint32 g = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00;
  const Uint32 a = alpha + ((d >> 24) * (alpha ^ 0xff) >> 8);
  return rb | g | (a << 24);
}

}  // namespace Engine
