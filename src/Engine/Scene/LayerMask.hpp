#pragma once
// A set of layers (0-31) by bit, as physics queries take them. Designers write
// one as a list of layer names: "groundLayer": ["Ground", "Brick"].
#include <cstdint>

namespace Engine {

struct LayerMask {
  std::uint32_t bits = 0;

  bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
