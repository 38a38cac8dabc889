#pragma once
// Checks a string field that names a file under the assets folder, as loading
// reads it (so the game and --check-data judge it alike): the name stays inside
// assets/ (AssetPath.hpp), the file is there, and an image is no larger than
// the runtime loads. An empty name is fine unless the field is required.
// Without a library (text read on its own, in tests) names are not resolved.
#include <string>

#include "Engine/Data/FieldRange.hpp"
#include "Engine/Data/LoadContext.hpp"

namespace Engine {

class AssetFileCheck {
 public:
  // False, with an error at pointer, when the name cannot be used.
  static bool Check(const std::string& name, AssetFileRule rule, const std::string& pointer, LoadContext& context);
};

}  // namespace Engine
