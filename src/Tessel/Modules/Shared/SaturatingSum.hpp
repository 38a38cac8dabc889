#pragma once
// Sums of amounts that stay inside int instead of wrapping: a wallet of
// 2147483000 that gains 1000 holds 2147483647, not a negative total.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tessel::Modules::Shared {

inline int SaturatingSum(int a, long long b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Tessel::Modules::Shared
