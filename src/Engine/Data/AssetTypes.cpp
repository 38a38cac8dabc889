/*
 * Holds the registry of asset types by name, filled by RegisterAssetType and read by
 * FindAssetType.
 */
#include <cstdio>
#include <unordered_map>

#include "Engine/Data/Asset.hpp"

namespace Engine {
namespace {
std::unordered_map<std::string, AssetType>& AssetTypes() {
  // Registrations run during static initialisation, in no fixed order across source files; a local
  // static exists by the first call.
  static std::unordered_map<std::string, AssetType> types;
  return types;
}
}  // namespace

bool RegisterAssetType(AssetType type) {
  // Copied first because type is moved from below, and the message still needs the name. On a
  // duplicate the first registration stays.
  const std::string name = type.name;
  if (!AssetTypes().emplace(name, std::move(type)).second) {
    std::fprintf(stderr, "Asset type registered twice: %s\n", name.c_str());
    return false;
  }
  return true;
}

const AssetType* FindAssetType(std::string_view name) {
  auto it = AssetTypes().find(std::string(name));
  return it == AssetTypes().end() ? nullptr : &it->second;
}

}  // namespace Engine
