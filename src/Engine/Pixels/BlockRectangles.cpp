#include "Engine/Pixels/BlockRectangles.hpp"

#include <bit>

namespace Engine {

namespace {

// The runs of set bits of one row, in column order.
template <typename Visit>
void ForEachRun(std::uint64_t bits, Visit&& visit) {
  while (bits != 0) {
    const int begin = std::countr_zero(bits);
    const int end = begin + std::countr_one(bits >> begin);
    visit(begin, end);
    bits = end >= 64 ? 0 : bits & (~std::uint64_t{0} << end);
  }
}

}  // namespace

void CoverWithRectangles(std::span<const std::uint64_t> rows, std::vector<BlockRect>& out) {
  out.clear();
  // Rectangles still open at the row above: out[open[i]] ends there for now.
  thread_local std::vector<std::size_t> open, stillOpen;
  open.clear();
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    stillOpen.clear();
    std::size_t candidate = 0;  // open rectangles and runs both go left to right
    ForEachRun(rows[y], [&](int x0, int x1) {
      while (candidate < open.size() && out[open[candidate]].x0 < x0) ++candidate;
      if (candidate < open.size() && out[open[candidate]].x0 == x0 && out[open[candidate]].x1 == x1) {
        out[open[candidate]].y1 = y + 1;
        stillOpen.push_back(open[candidate++]);
        return;
      }
      stillOpen.push_back(out.size());
      out.push_back({x0, y, x1, y + 1});
    });
    open.swap(stillOpen);
  }
}

}  // namespace Engine
