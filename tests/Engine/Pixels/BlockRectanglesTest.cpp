/*
 * Checks that CoverWithRectangles splits a grid of bits, one 64-bit word a row, into rectangles.
 * Each test passes a grid and a vector to fill, then hands both to ExpectExactCover, which marks
 * the rectangles' cells in a second grid and compares that with the input. The fixed shapes also
 * pin the number of rectangles; the random grids check the cover alone.
 */
#include "Engine/Pixels/BlockRectangles.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Engine {
namespace {

// Every set bit is in exactly one rectangle and every rectangle holds only set bits.
void ExpectExactCover(const std::vector<std::uint64_t>& rows, const std::vector<BlockRect>& cover) {
  std::vector<std::uint64_t> covered(rows.size(), 0);
  for (const BlockRect& r : cover) {
    ASSERT_LT(r.x0, r.x1);
    ASSERT_LT(r.y0, r.y1);
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        // Column x is bit x, lowest first; the one must be 64 bits wide because x can reach 63.
        const std::uint64_t bit = std::uint64_t{1} << x;
        ASSERT_TRUE(rows[y] & bit) << "rectangle over a clear bit at " << x << "," << y;
        ASSERT_FALSE(covered[y] & bit) << "two rectangles over " << x << "," << y;
        covered[y] |= bit;
      }
  }
  // Overlaps and stray cells have failed by now, so a difference here is a set bit that no
  // rectangle covers.
  EXPECT_EQ(covered, rows);
}

struct CoverCase {
  const char* name;
  std::vector<std::uint64_t> rows;
  std::size_t rectangles;
};

class CoverWithRectanglesCase : public testing::TestWithParam<CoverCase> {};

TEST_P(CoverWithRectanglesCase, CoversExactlyWithFewRectangles) {
  std::vector<BlockRect> cover{{9, 9, 10, 10}};  // replaced, not appended to
  CoverWithRectangles(GetParam().rows, cover);
  ExpectExactCover(GetParam().rows, cover);
  EXPECT_EQ(cover.size(), GetParam().rectangles);
}

constexpr std::uint64_t All = ~std::uint64_t{0};

INSTANTIATE_TEST_SUITE_P(
    Shapes, CoverWithRectanglesCase,
    testing::Values(CoverCase{"empty", {0, 0, 0}, 0}, CoverCase{"full", std::vector<std::uint64_t>(64, All), 1},
                    CoverCase{"fullRowsAndTopBit", {All, All, std::uint64_t{1} << 63}, 2},
                    CoverCase{"hole", {0b1111, 0b1001, 0b1111}, 4},  // top, two sides, bottom
                    CoverCase{"steps", {0b0001, 0b0011, 0b0111}, 3},
                    CoverCase{"gapRow", {0b11, 0, 0b11}, 2},
                    CoverCase{"twoColumns", {0b1010, 0b1010, 0b1010}, 2}),
    [](const auto& info) { return info.param.name; });

TEST(CoverWithRectangles, RandomGridsAreCoveredExactly) {
  std::mt19937_64 random(3);
  for (int n = 0; n < 200; ++n) {
    // Heights run from 1 to 64 rows and start again, a little over three times in the 200 rounds.
    std::vector<std::uint64_t> rows(1 + n % 64);
    for (std::uint64_t& row : rows) row = random() & random();  // about a quarter of the bits
    std::vector<BlockRect> cover;
    CoverWithRectangles(rows, cover);
    ExpectExactCover(rows, cover);
  }
}

}  // namespace
}  // namespace Engine
