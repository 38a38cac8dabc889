#include "Engine/Pixels/StampRows.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ENGINE_STAMP_AVX2 1
#endif

#include "Engine/Pixels/PixelPicture.hpp"

namespace Engine::StampRows {

namespace {

int CutScalar(std::uint8_t* alpha, const std::uint8_t* mask, int count, int firstIndex, int*& out) {
  int delta = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t before = alpha[i];
    const std::uint8_t after = before > mask[i] ? static_cast<std::uint8_t>(before - mask[i]) : 0;
    if (after == before) continue;
    delta += (after >= PixelPicture::OpaqueAlpha) - (before >= PixelPicture::OpaqueAlpha);
    alpha[i] = after;
    *out++ = firstIndex + i;
  }
  return delta;
}

#if ENGINE_STAMP_AVX2
// For each 8-bit set of changed pixels, their positions packed to the front.
constexpr std::array<std::uint64_t, 256> MakePackedPositions() {
  std::array<std::uint64_t, 256> table{};
  for (int bits = 0; bits < 256; ++bits) {
    int slot = 0;
    for (int position = 0; position < 8; ++position)
      if (bits & (1 << position)) table[bits] |= std::uint64_t(position) << (8 * slot++);
  }
  return table;
}
alignas(64) constexpr std::array<std::uint64_t, 256> PackedPositions = MakePackedPositions();

// Thirty-two pixels at a time: a saturating subtraction of the mask from the
// alpha plane; the top bits before and after count the opaque pixels, and the
// changed ones are packed into the index list eight at a time.
__attribute__((target("avx2,popcnt"))) int CutAvx2(std::uint8_t* alpha, const std::uint8_t* mask, int count,
                                                    int firstIndex, int*& out) {
  int delta = 0;
  int i = 0;
  for (; i + 32 <= count; i += 32) {
    auto* at = reinterpret_cast<__m256i*>(alpha + i);
    const __m256i before = _mm256_loadu_si256(at);
    const __m256i after = _mm256_subs_epu8(before, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + i)));
    const auto changed = ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(before, after)));
    if (changed == 0) continue;
    _mm256_storeu_si256(at, after);
    delta += __builtin_popcount(static_cast<std::uint32_t>(_mm256_movemask_epi8(after))) -
             __builtin_popcount(static_cast<std::uint32_t>(_mm256_movemask_epi8(before)));
    for (int part = 0; part < 4; ++part) {
      const std::uint32_t bits = (changed >> (8 * part)) & 0xFFu;
      const __m256i positions =
          _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&PackedPositions[bits])));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                          _mm256_add_epi32(positions, _mm256_set1_epi32(firstIndex + i + 8 * part)));
      out += __builtin_popcount(bits);
    }
  }
  return delta + CutScalar(alpha + i, mask + i, count - i, firstIndex + i, out);
}

using CutFunction = int (*)(std::uint8_t*, const std::uint8_t*, int, int, int*&);
CutFunction PickCut() {
  // This runs from a static initialiser, possibly before the CPU was probed.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") ? CutAvx2 : CutScalar;
}
const CutFunction CutBest = PickCut();
#endif

}  // namespace

int Cut(std::uint8_t* alpha, const std::uint8_t* mask, int count, int firstIndex, int*& out) {
#if ENGINE_STAMP_AVX2
  return CutBest(alpha, mask, count, firstIndex, out);
#else
  return CutScalar(alpha, mask, count, firstIndex, out);
#endif
}

int Paint(std::uint8_t* rgb, std::uint8_t* alpha, const std::uint8_t* mask, int count, int firstIndex, Color colour,
          int*& out) {
  // Everything below stays within [0, 255] once the colour does, so rounding is adding a half.
  const float paint[3] = {std::clamp(colour.r, 0.0f, 1.0f) * 255, std::clamp(colour.g, 0.0f, 1.0f) * 255,
                          std::clamp(colour.b, 0.0f, 1.0f) * 255};
  const auto round = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
  int delta = 0;
  for (int i = 0; i < count; ++i) {
    if (mask[i] == 0) continue;
    std::uint8_t* p = rgb + 3 * i;
    const float a = mask[i] * (1 / 255.0f), below = alpha[i] * (1 / 255.0f) * (1 - a), total = a + below;
    const float share = 1 / total, weight = a * share, keep = below * share;
    const std::uint8_t next[3] = {round(paint[0] * weight + p[0] * keep), round(paint[1] * weight + p[1] * keep),
                                  round(paint[2] * weight + p[2] * keep)};
    const std::uint8_t nextAlpha = round(total * 255);
    if (next[0] == p[0] && next[1] == p[1] && next[2] == p[2] && nextAlpha == alpha[i]) continue;
    delta += (nextAlpha >= PixelPicture::OpaqueAlpha) - (alpha[i] >= PixelPicture::OpaqueAlpha);
    std::memcpy(p, next, 3);
    alpha[i] = nextAlpha;
    *out++ = firstIndex + i;
  }
  return delta;
}

}  // namespace Engine::StampRows
