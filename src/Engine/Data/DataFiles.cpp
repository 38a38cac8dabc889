#include "Engine/Data/DataFiles.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine::DataFiles {
namespace fs = std::filesystem;

namespace {
bool StaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  const fs::path path{std::string(name)};
  if (path.has_root_name() || path.has_root_directory()) return false;
  for (const fs::path& part : path)
    if (part == ".." || part == "." || part.empty()) return false;
  return true;
}

bool IsUnder(const fs::path& root, const fs::path& file) {
  std::error_code ec;
  const fs::path realRoot = fs::weakly_canonical(root, ec);
  if (ec) return false;
  const fs::path realFile = fs::weakly_canonical(file, ec);
  if (ec) return false;
  auto [rootEnd, fileIt] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
  return rootEnd == realRoot.end();
}
}  // namespace

std::optional<fs::path> Resolve(const fs::path& root, std::string_view folder, std::string_view name,
                                DataErrors& errors, const std::string& pointer) {
  const std::string quoted = Quoted(name);
  if (!StaysInside(name)) {
    errors.Add(pointer, "name " + quoted + " escapes assets/");
    return std::nullopt;
  }
  fs::path file = root / std::string(folder) / (std::string(name) + ".json");
  if (!IsUnder(root, file)) {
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

std::optional<nlohmann::json> Parse(const std::string& text, DataErrors& errors) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    errors.Add("", std::string("malformed JSON: ") + e.what());
    return std::nullopt;
  }
}

std::optional<nlohmann::json> ReadJson(const fs::path& file, DataErrors& errors) {
  const std::optional<std::string> text = ReadText(file);
  if (!text) {
    errors.Add("", "the file cannot be read");
    return std::nullopt;
  }
  return Parse(*text, errors);
}

std::string Relative(const fs::path& root, const fs::path& file) {
  std::error_code ec;
  fs::path relative = fs::relative(file, root, ec);
  return ec || relative.empty() ? file.string() : relative.generic_string();
}

}  // namespace Engine::DataFiles
