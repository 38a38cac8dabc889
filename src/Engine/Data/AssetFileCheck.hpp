#pragma once
// Checks a string field that names a file under the assets folder, as loading
// reads it (so the game and --check-data judge it alike): the name stays inside
// assets/ (AssetPath.hpp), the file is there, and an image is no larger than
// the runtime loads. An empty name is fine unless the field is required.
// Without a library (text read on its own, in tests) names are not resolved.
// The data check also opens each file the way the service that uses it does
// (images, fonts), so a file that is there but unreadable is an error too.
#include <string>

#include "Engine/Data/FieldRange.hpp"
#include "Engine/Data/LoadContext.hpp"

namespace Engine {

class AssetFileCheck {
 public:
  // False, with an error at pointer, when the name cannot be used.
  static bool Check(const std::string& name, AssetFileRule rule, const std::string& pointer, LoadContext& context);

  // Why the file at path cannot be used as its kind, or empty when it can.
  using ContentCheck = std::string (*)(const std::string& path);
  // Set once, by the service that reads that kind of file; returns true.
  static bool SetContentCheck(AssetFile kind, ContentCheck check);

 private:
  static ContentCheck& ContentCheckOf(AssetFile kind);
};

}  // namespace Engine
