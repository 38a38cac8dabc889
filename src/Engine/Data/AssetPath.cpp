/*
 * Decides whether a name stays inside a root folder. Resolve first tests the text of the name,
 * then the real location on disk.
 */
#include "Engine/Data/AssetPath.hpp"

#include <algorithm>
#include <string>

namespace Engine::AssetPath {
namespace fs = std::filesystem;

bool IsPlainRelative(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  const fs::path path{std::string(name)};
  if (path.has_root_name() || path.has_root_directory()) return false;
  // An empty part comes from a trailing slash, so "sprites/" is refused as well.
  for (const fs::path& part : path)
    if (part == ".." || part == "." || part.empty()) return false;
  return true;
}

bool IsUnder(const fs::path& root, const fs::path& file) {
  std::error_code ec;
  // The weak form accepts paths whose last parts do not exist, so a missing file can still be
  // judged.
  const fs::path realRoot = fs::weakly_canonical(root, ec);
  if (ec) return false;
  const fs::path realFile = fs::weakly_canonical(file, ec);
  if (ec) return false;
  // Compares whole path parts, not characters: "/data/assets-old" is not under "/data/assets".
  auto [rootEnd, fileIt] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
  return rootEnd == realRoot.end();
}

std::optional<fs::path> Resolve(const fs::path& root, std::string_view name) {
  if (!IsPlainRelative(name)) return std::nullopt;
  fs::path file = root / std::string(name);
  if (!IsUnder(root, file)) return std::nullopt;
  return file;
}

}  // namespace Engine::AssetPath
