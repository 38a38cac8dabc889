#include "Engine/Pixels/StampRows.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ENGINE_STAMP_AVX2 1
// The kernels for processors with AVX2, and the helpers they inline.
#define AVX2_KERNEL __attribute__((target("avx2,popcnt")))
#define AVX2_HELPER __attribute__((target("avx2,popcnt"), always_inline)) inline
#endif

#include "Engine/Pixels/PixelPicture.hpp"

namespace Engine::StampRows {

namespace {

// The paint's share of a pixel's new colour, in 1/32768 short of one: one
// float division. The vector kernels divide the same way, so every kernel
// gives the same share (the scaling by a power of two and the added half round alike).
constexpr int ShareOne = 32768;
int PaintShare(int top, int total) {
  const auto share = static_cast<int>(static_cast<float>(top) / static_cast<float>(std::max(total, 1)) * ShareOne + 0.5f);
  return std::min(share, ShareOne - 1);
}

// x / 255 rounded down, exact for x < 65536.
int DivideBy255(int x) { return static_cast<int>((static_cast<unsigned>(x) * 0x8081u) >> 23); }

// current + (paint - current) * share, rounded as the vector multiply-high
// with rounding does; a share of 32767 lands on the paint itself.
std::uint8_t Mixed(int paint, int current, int share) {
  return static_cast<std::uint8_t>(current + ((((paint - current) * share >> 14) + 1) >> 1));
}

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

int PaintScalar(std::uint8_t* red, std::ptrdiff_t planeBytes, const std::uint8_t* mask, int count, int firstIndex,
                Rgb8 paint, int*& out) {
  std::uint8_t* const planes[3] = {red, red + planeBytes, red + 2 * planeBytes};
  std::uint8_t* const alpha = red + 3 * planeBytes;
  int delta = 0;
  for (int i = 0; i < count; ++i) {
    const int m = mask[i];
    if (m == 0) continue;
    // In 1/255 of alpha: the paint on top, what shows through of the pixel below.
    const int top = 255 * m, below = alpha[i] * (255 - m);
    const auto after = static_cast<std::uint8_t>(m + DivideBy255(below + 127));
    const int share = PaintShare(top, top + below);
    bool changed = after != alpha[i];
    for (int c = 0; c < 3; ++c) {
      const std::uint8_t mixed = Mixed(paint[c], planes[c][i], share);
      changed |= mixed != planes[c][i];
      planes[c][i] = mixed;
    }
    if (!changed) continue;
    delta += (after >= PixelPicture::OpaqueAlpha) - (alpha[i] >= PixelPicture::OpaqueAlpha);
    alpha[i] = after;
    *out++ = firstIndex + i;
  }
  return delta;
}

constexpr Kernels PortableKernels{"portable", CutScalar, PaintScalar};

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

// Appends the indices of the changed pixels among 32.
AVX2_HELPER void AppendChanged(std::uint32_t changed, int firstIndex, int*& out) {
  if (changed == ~0u) {
    // All of them, the inside of most stamps: counting up needs no table.
    const __m256i first = _mm256_add_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(firstIndex));
    for (int part = 0; part < 4; ++part)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * part), _mm256_add_epi32(first, _mm256_set1_epi32(8 * part)));
    out += 32;
    return;
  }
  for (int part = 0; part < 4; ++part) {
    const std::uint32_t bits = (changed >> (8 * part)) & 0xFFu;
    const __m256i positions =
        _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&PackedPositions[bits])));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_add_epi32(positions, _mm256_set1_epi32(firstIndex + 8 * part)));
    out += __builtin_popcount(bits);
  }
}

AVX2_HELPER int OpaqueIn(__m256i alpha) {
  return __builtin_popcount(static_cast<std::uint32_t>(_mm256_movemask_epi8(alpha)));
}

// Thirty-two pixels at a time: a saturating subtraction of the mask from the
// alpha plane; the top bits before and after count the opaque pixels, and the
// changed ones are packed into the index list eight at a time.
AVX2_KERNEL int CutAvx2(std::uint8_t* alpha, const std::uint8_t* mask, int count,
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
    delta += OpaqueIn(after) - OpaqueIn(before);
    AppendChanged(changed, firstIndex + i, out);
  }
  return delta + CutScalar(alpha + i, mask + i, count - i, firstIndex + i, out);
}

// PaintShare for sixteen pixels, in words. Unpacking to double words and
// packing back keeps the order of the words; the pack's signed saturation is
// the cap at 32767.
AVX2_HELPER __m256i PaintShares(__m256i top, __m256i total) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i shares[2];
  for (int half = 0; half < 2; ++half) {
    const __m256i topWords = half ? _mm256_unpackhi_epi16(top, zero) : _mm256_unpacklo_epi16(top, zero);
    const __m256i totalWords = half ? _mm256_unpackhi_epi16(total, zero) : _mm256_unpacklo_epi16(total, zero);
    const __m256 share = _mm256_div_ps(_mm256_cvtepi32_ps(topWords),
                                       _mm256_cvtepi32_ps(_mm256_max_epi32(totalWords, _mm256_set1_epi32(1))));
    shares[half] = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(share, _mm256_set1_ps(ShareOne)), _mm256_set1_ps(0.5f)));
  }
  return _mm256_packs_epi32(shares[0], shares[1]);
}

// The colour words move towards the paint by the shares.
AVX2_HELPER void MixWords(__m256i words[4], __m256i share, const __m256i paint[3]) {
  for (int c = 0; c < 3; ++c)
    words[c] = _mm256_add_epi16(words[c], _mm256_mulhrs_epi16(_mm256_sub_epi16(paint[c], words[c]), share));
}

// x / 255 rounded, exact for x < 65536 - 127.
AVX2_HELPER __m256i RoundedBy255(__m256i x) {
  const __m256i rounded = _mm256_add_epi16(x, _mm256_set1_epi16(127));
  return _mm256_srli_epi16(_mm256_mulhi_epu16(rounded, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// PaintScalar's arithmetic for sixteen pixels in words: the mask, and the
// three colours and alpha in, the new ones out in their place.
AVX2_HELPER void PaintWords(__m256i mask, __m256i words[4], const __m256i paint[3]) {
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i top = _mm256_mullo_epi16(mask, full);
  const __m256i below = _mm256_mullo_epi16(words[3], _mm256_sub_epi16(full, mask));
  words[3] = _mm256_add_epi16(mask, RoundedBy255(below));
  MixWords(words, PaintShares(top, _mm256_add_epi16(top, below)), paint);
}

// The same where each pixel has a mask of 0 or 255 or lies over a clear or
// opaque pixel, with no division: alpha becomes the larger of mask and alpha,
// and the share is m / 255 (none for m = 0, all for m = 255 and over an
// opaque pixel), all of it over a clear pixel where m > 0.
AVX2_HELPER void PaintEndsWords(__m256i mask, __m256i words[4], const __m256i paint[3]) {
  const __m256i zero = _mm256_setzero_si256();
  // m 32768 / 255 = 128 m + 128 m / 255, rounded, short of one.
  const __m256i times128 = _mm256_slli_epi16(mask, 7);
  const __m256i overOpaque =
      _mm256_min_epu16(_mm256_add_epi16(times128, RoundedBy255(times128)), _mm256_set1_epi16(ShareOne - 1));
  const __m256i overClear = _mm256_srli_epi16(_mm256_cmpgt_epi16(mask, zero), 1);
  const __m256i share = _mm256_blendv_epi8(overOpaque, overClear, _mm256_cmpeq_epi16(words[3], zero));
  words[3] = _mm256_max_epi16(words[3], mask);
  MixWords(words, share, paint);
}

// Paints 32 pixels: the planes' bytes lie `planeBytes` apart. Returns one bit
// a changed pixel. The bytes are widened to words by unpacking within each
// 128-bit half and narrowed back by packing, which puts them back in order.
AVX2_HELPER std::uint32_t PaintGroup(std::uint8_t* red, std::ptrdiff_t planeBytes, const std::uint8_t* mask,
                                     const __m256i paint[3], int& delta) {
  const __m256i maskBytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask));
  if (_mm256_testz_si256(maskBytes, maskBytes)) return 0;
  const __m256i zero = _mm256_setzero_si256();
  __m256i before[4], low[4], high[4];
  for (int p = 0; p < 4; ++p) {
    before[p] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(red + p * planeBytes));
    low[p] = _mm256_unpacklo_epi8(before[p], zero);
    high[p] = _mm256_unpackhi_epi8(before[p], zero);
  }
  // Where mask or alpha is 0 or 255 everywhere, the share needs no division.
  const __m256i ones = _mm256_set1_epi8(-1);
  const __m256i ends = _mm256_or_si256(
      _mm256_or_si256(_mm256_cmpeq_epi8(before[3], zero), _mm256_cmpeq_epi8(before[3], ones)),
      _mm256_or_si256(_mm256_cmpeq_epi8(maskBytes, zero), _mm256_cmpeq_epi8(maskBytes, ones)));
  if (_mm256_testc_si256(ends, ones)) {
    PaintEndsWords(_mm256_unpacklo_epi8(maskBytes, zero), low, paint);
    PaintEndsWords(_mm256_unpackhi_epi8(maskBytes, zero), high, paint);
  } else {
    PaintWords(_mm256_unpacklo_epi8(maskBytes, zero), low, paint);
    PaintWords(_mm256_unpackhi_epi8(maskBytes, zero), high, paint);
  }
  __m256i after[4];
  __m256i same = ones;
  for (int p = 0; p < 4; ++p) {
    after[p] = _mm256_packus_epi16(low[p], high[p]);
    same = _mm256_and_si256(same, _mm256_cmpeq_epi8(before[p], after[p]));
  }
  // Storing unchanged bytes back costs less than a branch that guesses wrong.
  for (int p = 0; p < 4; ++p) _mm256_storeu_si256(reinterpret_cast<__m256i*>(red + p * planeBytes), after[p]);
  delta += OpaqueIn(after[3]) - OpaqueIn(before[3]);
  return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(same));
}

// PaintScalar thirty-two pixels at a time; the last few go through a copy
// padded with a mask of zeros, which changes nothing.
AVX2_KERNEL int PaintAvx2(std::uint8_t* red, std::ptrdiff_t planeBytes, const std::uint8_t* mask, int count,
                          int firstIndex, Rgb8 paint, int*& out) {
  const __m256i paintWords[3] = {_mm256_set1_epi16(paint[0]), _mm256_set1_epi16(paint[1]),
                                 _mm256_set1_epi16(paint[2])};
  int* changedAt = out;  // a copy no byte store can reach
  int delta = 0;
  int i = 0;
  for (; i + 32 <= count; i += 32)
    if (const std::uint32_t changed = PaintGroup(red + i, planeBytes, mask + i, paintWords, delta))
      AppendChanged(changed, firstIndex + i, changedAt);
  if (const int rest = count - i; rest > 0) {
    alignas(32) std::uint8_t copy[5][32] = {};  // red, green, blue, alpha, mask
    for (int p = 0; p < 4; ++p) std::memcpy(copy[p], red + p * planeBytes + i, static_cast<std::size_t>(rest));
    std::memcpy(copy[4], mask + i, static_cast<std::size_t>(rest));
    if (const std::uint32_t changed = PaintGroup(copy[0], 32, copy[4], paintWords, delta)) {
      for (int p = 0; p < 4; ++p) std::memcpy(red + p * planeBytes + i, copy[p], static_cast<std::size_t>(rest));
      AppendChanged(changed, firstIndex + i, changedAt);
    }
  }
  out = changedAt;
  return delta;
}

constexpr Kernels Avx2Kernels{"avx2", CutAvx2, PaintAvx2};

const Kernels& PickKernels() {
  // This runs from a static initialiser, possibly before the CPU was probed.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") ? Avx2Kernels : PortableKernels;
}
const Kernels& BestKernels = PickKernels();
#else
const Kernels& BestKernels = PortableKernels;
#endif

}  // namespace

const Kernels& Portable() { return PortableKernels; }
const Kernels& Best() { return BestKernels; }

int Cut(std::uint8_t* alpha, const std::uint8_t* mask, int count, int firstIndex, int*& out) {
  return BestKernels.cut(alpha, mask, count, firstIndex, out);
}

int Paint(std::uint8_t* red, std::ptrdiff_t planeBytes, const std::uint8_t* mask, int count, int firstIndex,
          Rgb8 paint, int*& out) {
  return BestKernels.paint(red, planeBytes, mask, count, firstIndex, paint, out);
}

}  // namespace Engine::StampRows
