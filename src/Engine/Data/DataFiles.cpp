/*
 * Turns designer names into paths under a root, and those files into text or JSON. ReadJson checks
 * the size, calls ReadText, then JsonParse, and stops at the first step that fails, leaving an
 * error with the caller. ReadText itself gives no reason.
 */
#include "Engine/Data/DataFiles.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Data/AssetPath.hpp"
#include "Engine/Data/JsonParse.hpp"

namespace Engine::DataFiles {
namespace fs = std::filesystem;

std::optional<fs::path> Resolve(const fs::path& root, std::string_view folder, std::string_view name,
                                DataErrors& errors, const std::string& pointer) {
  const std::string quoted = Quoted(name);
  // Judged before joining, because an absolute name joined with / would replace root.
  if (!AssetPath::IsPlainRelative(name)) {
    errors.Add(pointer, "name " + quoted + " escapes assets/");
    return std::nullopt;
  }
  fs::path file = root / std::string(folder) / (std::string(name) + ".json");
  if (!AssetPath::IsUnder(root, file)) {
    errors.Add(pointer, "name " + quoted + " escapes assets/ through a link");
    return std::nullopt;
  }
  return file;
}

std::optional<std::string> ReadText(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<nlohmann::json> ReadJson(const fs::path& file, DataErrors& errors) {
  std::error_code ec;
  // A file of exactly 16777216 bytes still passes. When the size cannot be had, ec skips this
  // check and leaves the verdict to ReadText.
  if (const std::uintmax_t size = fs::file_size(file, ec); !ec && size > kMaxFileBytes) {
    errors.Add("", "the file is too large: " + std::to_string(size) + " bytes, at most " +
                       std::to_string(kMaxFileBytes));
    return std::nullopt;
  }
  const std::optional<std::string> text = ReadText(file);
  if (!text) {
    errors.Add("", "the file cannot be read");
    return std::nullopt;
  }
  return JsonParse::Text(*text, errors);
}

std::string Relative(const fs::path& root, const fs::path& file) {
  std::error_code ec;
  fs::path relative = fs::relative(file, root, ec);
  // Falls back to the full path, so an error line still names the file.
  return ec || relative.empty() ? file.string() : relative.generic_string();
}

}  // namespace Engine::DataFiles
