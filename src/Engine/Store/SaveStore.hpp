#pragma once
// The key-value save store of the current runtime: typed int, bool and float
// values by key. A key that is absent, or that holds another type than the one
// asked for (a warning is logged), reads as the default. Every write outside a
// SaveBatch is committed before it returns. See SaveDatabase.hpp for where the
// values live and what happens to a damaged file.
#include <string>
#include <string_view>

namespace Engine {

class SaveStore {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetInt(std::string_view key, int value);
  static void SetBool(std::string_view key, bool value);
  static void SetFloat(std::string_view key, float value);

  // What the player should be told about their save at start (it was damaged
  // and set aside, or this run's progress will not be kept); empty when all is well.
  static std::string PlayerNotice();
};

}  // namespace Engine
