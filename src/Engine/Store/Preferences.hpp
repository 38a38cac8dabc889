#pragma once
// The preferences store of the current runtime: ints by key, apart from the
// key-value save store (the same key may exist in both). An absent key reads
// as the default. Every write outside a SaveBatch is committed before it returns.
#include <string_view>

namespace Engine {

class Preferences {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
};

}  // namespace Engine
