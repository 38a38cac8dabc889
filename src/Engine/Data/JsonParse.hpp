#pragma once
// Parses the JSON text of a designer file. Every way the text can fail is an
// error of the file, never an exception: malformed text, a number too large
// for a double, nesting deeper than kMaxNesting arrays and objects (the
// readers walk the tree recursively), and a key given twice in one object
// (JSON would silently keep the last).
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "Engine/Data/DataErrors.hpp"

namespace Engine {

class JsonParse {
 public:
  static constexpr std::size_t kMaxNesting = 64;

  // The parsed value, or nothing with the errors added.
  static std::optional<nlohmann::json> Text(const std::string& text, DataErrors& errors);
};

}  // namespace Engine
