#include "Engine/Pixels/PixelStamp.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Engine/Pixels/StampShape.hpp"

namespace Engine {

namespace {

// Cut, four pixels at a time: a saturating subtraction on the alpha bytes only.
// Returns the change of the opaque count; appends changed indices at `out`.
int CutRow(std::uint8_t* pixels, const std::uint8_t* mask, int count, int firstIndex, int*& out) {
  int i = 0;
  int delta = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  __m128i opaqueLost = zero;
  for (; i + 4 <= count; i += 4) {
    std::uint32_t four;
    std::memcpy(&four, mask + i, 4);
    if (four == 0) continue;
    // Each mask byte moves to the alpha byte (the fourth) of its pixel.
    const __m128i m = _mm_unpacklo_epi16(zero, _mm_unpacklo_epi8(zero, _mm_cvtsi32_si128(static_cast<int>(four))));
    auto* at = reinterpret_cast<__m128i*>(pixels + 4 * i);
    const __m128i before = _mm_loadu_si128(at);
    const __m128i after = _mm_subs_epu8(before, m);
    const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(before, after)));
    if (same == 0xF) continue;
    _mm_storeu_si128(at, after);
    // The top bit of each pixel word is alpha >= 128.
    opaqueLost = _mm_add_epi32(opaqueLost, _mm_sub_epi32(_mm_srli_epi32(before, 31), _mm_srli_epi32(after, 31)));
    const int changed = ~same;
    const int index = firstIndex + i;
    *out = index;
    out += changed & 1;
    *out = index + 1;
    out += (changed >> 1) & 1;
    *out = index + 2;
    out += (changed >> 2) & 1;
    *out = index + 3;
    out += (changed >> 3) & 1;
  }
  alignas(16) std::array<int, 4> lost;
  _mm_store_si128(reinterpret_cast<__m128i*>(lost.data()), opaqueLost);
  delta = -(lost[0] + lost[1] + lost[2] + lost[3]);
#endif
  for (; i < count; ++i) {
    std::uint8_t& alpha = pixels[4 * i + 3];
    const std::uint8_t after = alpha > mask[i] ? static_cast<std::uint8_t>(alpha - mask[i]) : 0;
    if (after == alpha) continue;
    delta += (after >= PixelPicture::OpaqueAlpha) - (alpha >= PixelPicture::OpaqueAlpha);
    alpha = after;
    *out++ = firstIndex + i;
  }
  return delta;
}

// Paint: the colour laid over each pixel with the mask's alpha (straight alpha).
int PaintRow(std::uint8_t* pixels, const std::uint8_t* mask, int count, int firstIndex, Color colour, int*& out) {
  const float rgb[3] = {colour.r, colour.g, colour.b};
  int delta = 0;
  for (int i = 0; i < count; ++i) {
    if (mask[i] == 0) continue;
    std::uint8_t* p = pixels + 4 * i;
    const float a = mask[i] / 255.0f, below = p[3] / 255.0f * (1 - a), total = a + below;
    std::uint8_t next[4];
    for (int c = 0; c < 3; ++c)
      next[c] = static_cast<std::uint8_t>(std::lround(std::clamp((rgb[c] * 255 * a + p[c] * below) / total, 0.0f, 255.0f)));
    next[3] = static_cast<std::uint8_t>(std::lround(std::min(total * 255, 255.0f)));
    if (std::memcmp(p, next, 4) == 0) continue;
    delta += (next[3] >= PixelPicture::OpaqueAlpha) - (p[3] >= PixelPicture::OpaqueAlpha);
    std::memcpy(p, next, 4);
    *out++ = firstIndex + i;
  }
  return delta;
}

int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

}  // namespace

const char* ToString(PaintMode mode) { return mode == PaintMode::Cut ? "Cut" : "Paint"; }

void StampResult::Begin(int capacity) {
  // Four spare slots: the cut writes an index before it knows whether to keep it.
  if (capacity + 4 > _capacity) {
    _capacity = capacity + 4;
    _changed = std::make_unique_for_overwrite<int[]>(static_cast<std::size_t>(_capacity));
  }
  _count = 0;
  _dirty = {};
  _opaqueDelta = 0;
}

bool PixelStamp::Apply(PixelPicture& picture, const StampPlacement& placement, const StampShape& shape, Color colour,
                       PaintMode mode, StampResult& result) {
  const float lengthU = glm::length(placement.axisU), lengthV = glm::length(placement.axisV);
  const float cross = placement.axisU.x * placement.axisV.y - placement.axisU.y * placement.axisV.x;
  const float minLength = 1.0f / StampShape::SizeSteps;
  const bool turnedAndScaled = lengthU >= minLength && lengthV >= minLength && cross > 0 &&
                               std::abs(glm::dot(placement.axisU, placement.axisV)) <= 1e-3f * lengthU * lengthV;
  if (!turnedAndScaled) return ApplyExact(picture, placement, shape, colour, mode, result);

  const float turn = std::atan2(placement.axisU.y, placement.axisU.x) / (2 * std::numbers::pi_v<float>);
  const int angleStep = ((static_cast<int>(std::lround(turn * StampShape::AngleSteps)) % StampShape::AngleSteps) +
                         StampShape::AngleSteps) % StampShape::AngleSteps;
  const glm::ivec2 size(std::lround(lengthU * StampShape::SizeSteps), std::lround(lengthV * StampShape::SizeSteps));
  const glm::ivec2 halves(std::lround(placement.centre.x * StampShape::PhaseSteps),
                          std::lround(placement.centre.y * StampShape::PhaseSteps));
  const glm::ivec2 base(FloorDiv(halves.x, StampShape::PhaseSteps), FloorDiv(halves.y, StampShape::PhaseSteps));
  const StampMask& mask = shape.Mask(angleStep, size, halves - base * StampShape::PhaseSteps);
  return ApplyMask(picture, mask, base - mask.centre, colour, mode, result);
}

bool PixelStamp::ApplyExact(PixelPicture& picture, const StampPlacement& placement, const StampShape& shape,
                            Color colour, PaintMode mode, StampResult& result) {
  const glm::vec2 corner = glm::floor(placement.centre);
  const StampMask mask = shape.Resample(placement.axisU, placement.axisV, placement.centre - corner);
  return ApplyMask(picture, mask, glm::ivec2(corner) - mask.centre, colour, mode, result);
}

bool PixelStamp::ApplyMask(PixelPicture& picture, const StampMask& mask, glm::ivec2 origin, Color colour,
                           PaintMode mode, StampResult& result) {
  const int width = picture.Width();
  const int firstRow = std::max(0, -origin.y), endRow = std::min(mask.height, picture.Height() - origin.y);
  result.Begin(endRow > firstRow ? mask.width * (endRow - firstRow) : 0);
  const std::uint8_t colourAlpha = colour.A8();
  if (colourAlpha == 0 || endRow <= firstRow) return false;

  // A colour that is not opaque weakens the mask: scale it a row at a time.
  std::array<std::uint8_t, 256> scaled;
  for (int m = 0; m < 256; ++m) scaled[m] = static_cast<std::uint8_t>((m * colourAlpha + 127) / 255);
  thread_local std::vector<std::uint8_t> scratch;
  scratch.resize(static_cast<std::size_t>(mask.width));

  int* const first = result._changed.get();
  int* out = first;
  int delta = 0;
  for (int j = firstRow; j < endRow; ++j) {
    const int begin = std::max(mask.begin[j], -origin.x), end = std::min(mask.end[j], width - origin.x);
    if (begin >= end) continue;
    const std::uint8_t* row = &mask.alpha[static_cast<std::size_t>(j) * mask.width + begin];
    if (colourAlpha != 255) {
      std::transform(row, row + (end - begin), scratch.begin(), [&](std::uint8_t m) { return scaled[m]; });
      row = scratch.data();
    }
    const int x = origin.x + begin, y = origin.y + j;
    int* const rowStart = out;
    delta += mode == PaintMode::Cut ? CutRow(picture.PixelAt(x, y), row, end - begin, y * width + x, out)
                                    : PaintRow(picture.PixelAt(x, y), row, end - begin, y * width + x, colour, out);
    if (out != rowStart)
      result._dirty.Include({rowStart[0] - y * width, y, out[-1] - y * width + 1, y + 1});
  }
  result._count = static_cast<int>(out - first);
  result._opaqueDelta = delta;
  picture.AddOpaque(delta);
  return result._count > 0;
}

}  // namespace Engine
