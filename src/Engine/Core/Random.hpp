#pragma once
// One seedable generator for the whole runtime.
#include <cstdint>

namespace Engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in [min, max); returns min when the range is empty.
  static int Range(int min, int max);
  // Uniform in [0, 1], both ends included.
  static float Value();
};

}  // namespace Engine
