#include "Engine/Pixels/StampRows.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace Engine {
namespace {

// A row of the four planes (red, green, blue, alpha) and the mask stamped on it.
struct Row {
  int count;
  std::vector<std::uint8_t> planes, mask;

  explicit Row(int length) : count(length), planes(4 * static_cast<std::size_t>(length)), mask(length) {}
  std::uint8_t& At(int plane, int i) { return planes[static_cast<std::size_t>(plane) * count + i]; }
};

struct Outcome {
  std::vector<std::uint8_t> planes;
  std::vector<int> changed;
  int opaqueDelta;
  bool operator==(const Outcome&) const = default;
};

Outcome PaintWith(const StampRows::Kernels& kernels, Row row, StampRows::Rgb8 paint, int firstIndex = 1000) {
  std::vector<int> changed(row.mask.size() + 8);
  int* out = changed.data();
  const int delta = kernels.paint(row.planes.data(), row.count, row.mask.data(), row.count, firstIndex, paint, out);
  changed.resize(static_cast<std::size_t>(out - changed.data()));
  return {row.planes, changed, delta};
}

Outcome CutWith(const StampRows::Kernels& kernels, Row row, int firstIndex = 1000) {
  std::vector<int> changed(row.mask.size() + 8);
  int* out = changed.data();
  const int delta = kernels.cut(row.planes.data() + 3 * row.count, row.mask.data(), row.count, firstIndex, out);
  changed.resize(static_cast<std::size_t>(out - changed.data()));
  return {row.planes, changed, delta};
}

// Every pair of mask and alpha below, over colours far apart and close: the
// paint's alpha is m + a (255 - m) / 255 rounded, its colour within half a
// level of the exact straight-alpha blend, and unmasked pixels stay as they were.
TEST(StampRows, PaintIsTheExactBlendWithinHalfALevel) {
  for (const StampRows::Kernels* kernels : {&StampRows::Portable(), &StampRows::Best()}) {
    for (const StampRows::Rgb8 paint : {StampRows::Rgb8{255, 0, 128}, StampRows::Rgb8{3, 250, 77}}) {
      for (int alpha = 0; alpha < 256; ++alpha) {
        Row row(256);
        for (int m = 0; m < 256; ++m) {
          row.mask[m] = static_cast<std::uint8_t>(m);
          for (int c = 0; c < 3; ++c) row.At(c, m) = static_cast<std::uint8_t>(40 + 60 * c + m % 7);
          row.At(3, m) = static_cast<std::uint8_t>(alpha);
        }
        const Outcome outcome = PaintWith(*kernels, row, paint);
        for (int m = 0; m < 256; ++m) {
          const double top = m / 255.0, below = alpha / 255.0 * (1 - top), total = top + below;
          ASSERT_EQ(outcome.planes[3 * 256 + m], std::lround(total * 255)) << kernels->name << " m " << m << " a " << alpha;
          for (int c = 0; c < 3; ++c) {
            const double exact = total > 0 ? (paint[c] * top + row.At(c, m) * below) / total : row.At(c, m);
            ASSERT_LE(std::abs(outcome.planes[c * 256 + m] - exact), 0.51)
                << kernels->name << " m " << m << " a " << alpha << " channel " << c;
          }
        }
      }
    }
  }
}

// The kernels for this processor against the plain ones, byte for byte, on
// rows of every length up to a few vectors (their ends go another way) over
// clear pixels, opaque ones, both, and any alpha.
TEST(StampRows, EveryKernelSetGivesTheSameBytes) {
  const StampRows::Kernels& best = StampRows::Best();
  const StampRows::Kernels& portable = StampRows::Portable();
  std::mt19937 random(11);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int count = 0; count <= 100; ++count) {
    for (int below = 0; below < 4; ++below) {
      Row row(count);
      for (int i = 0; i < count; ++i) {
        const int pick = byte(random);
        // Masks of 0 and 255 are common (outside and inside a shape); some rows have only those.
        const bool onlyEnds = count % 5 == 0;
        row.mask[i] = static_cast<std::uint8_t>(pick < 60 ? 0 : pick < 120 || onlyEnds ? 255 : byte(random));
        for (int c = 0; c < 3; ++c) row.At(c, i) = static_cast<std::uint8_t>(byte(random));
        const int clearOrOpaque = pick % 2 ? 255 : 0;
        row.At(3, i) = static_cast<std::uint8_t>(below == 0 ? 0 : below == 1 ? 255 : below == 2 ? clearOrOpaque : byte(random));
      }
      const StampRows::Rgb8 paint{static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                                  static_cast<std::uint8_t>(byte(random))};
      EXPECT_EQ(PaintWith(best, row, paint), PaintWith(portable, row, paint)) << best.name << " paint, " << count;
      EXPECT_EQ(CutWith(best, row), CutWith(portable, row)) << best.name << " cut, " << count;
    }
  }
}

// Painting its own colour over an opaque pixel, or a mask of zero, changes
// nothing and lists nothing; the opaque count follows alpha across 128.
TEST(StampRows, PaintListsOnlyChangedPixelsAndCountsOpaqueOnes) {
  for (const StampRows::Kernels* kernels : {&StampRows::Portable(), &StampRows::Best()}) {
    Row row(40);
    for (int i = 0; i < 40; ++i) {
      for (int c = 0; c < 3; ++c) row.At(c, i) = 200;
      row.At(3, i) = 255;
      row.mask[i] = 255;
    }
    row.At(3, 5) = 0;    // clear: painted, becomes opaque
    row.At(3, 33) = 100;  // past the first vector: raised over 128
    row.mask[7] = 0;
    row.At(0, 7) = 1;  // a different colour, not stamped
    const Outcome outcome = PaintWith(*kernels, row, {200, 200, 200}, 50);
    EXPECT_EQ(outcome.changed, (std::vector<int>{55, 83})) << kernels->name;
    EXPECT_EQ(outcome.opaqueDelta, 2) << kernels->name;
    EXPECT_EQ(outcome.planes[0 * 40 + 7], 1) << kernels->name;
  }
}

}  // namespace
}  // namespace Engine
