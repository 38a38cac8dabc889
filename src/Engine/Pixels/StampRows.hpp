#pragma once
// The inner loops of a stamp, one picture row at a time. Each returns the
// change of the opaque count (alpha >= 128) and appends the index of every
// pixel it changed at `out`; `out` needs 8 spare slots past the last index.
#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine::StampRows {

using Rgb8 = std::array<std::uint8_t, 3>;

// Lowers alpha by the mask, saturating at 0.
int Cut(std::uint8_t* alpha, const std::uint8_t* mask, int count, int firstIndex, int*& out);
// Lays the paint over each pixel with the mask as its alpha (straight alpha).
// The row's red bytes start at `red`, and its green, blue and alpha bytes
// `planeBytes`, twice and three times that further on.
// Alpha becomes m + a (255 - m) / 255, and the colour moves towards the paint
// by the share m / (m + a (255 - m) / 255), taken to 1/32768; both rounded.
int Paint(std::uint8_t* red, std::ptrdiff_t planeBytes, const std::uint8_t* mask, int count, int firstIndex,
          Rgb8 paint, int*& out);

// One set of the loops above. Every set gives the same bytes; Cut and Paint
// run the fastest set this processor has.
struct Kernels {
  const char* name;
  int (*cut)(std::uint8_t* alpha, const std::uint8_t* mask, int count, int firstIndex, int*& out);
  int (*paint)(std::uint8_t* red, std::ptrdiff_t planeBytes, const std::uint8_t* mask, int count, int firstIndex,
               Rgb8 paint, int*& out);
};
const Kernels& Portable();  // plain C++, for every processor
const Kernels& Best();

}  // namespace Engine::StampRows
