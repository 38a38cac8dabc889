#pragma once
// The inner loops of a stamp, one picture row at a time. Each returns the
// change of the opaque count (alpha >= 128) and appends the index of every
// pixel it changed at `out`; `out` needs 8 spare slots past the last index.
#include <cstdint>

#include "Engine/Core/Color.hpp"

namespace Engine::StampRows {

// Lowers alpha by the mask, saturating at 0.
int Cut(std::uint8_t* alpha, const std::uint8_t* mask, int count, int firstIndex, int*& out);
// Lays the colour over each pixel with the mask as its alpha (straight alpha).
int Paint(std::uint8_t* rgb, std::uint8_t* alpha, const std::uint8_t* mask, int count, int firstIndex, Color colour,
          int*& out);

}  // namespace Engine::StampRows
