#pragma once
// Covers the set bits of a small grid (up to 64 x 64, one mask a row, bit x
// for column x) with few rectangles: runs of set bits along each row, a run
// joined to the rectangle above it when both span the same columns. The
// rectangles never overlap and cover exactly the set bits.
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct BlockRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open, in grid cells
  bool operator==(const BlockRect&) const = default;
};

// Replaces out with the cover of rows (row 0 first).
void CoverWithRectangles(std::span<const std::uint64_t> rows, std::vector<BlockRect>& out);

}  // namespace Engine
