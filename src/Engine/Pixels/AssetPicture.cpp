#include "Engine/Pixels/AssetPicture.hpp"

#include <filesystem>

#include "Engine/Pixels/PixelPicture.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {

namespace {

// A relative path that stays inside the folder it is read from.
bool StaysInside(const std::string& relative) {
  const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
  return !relative.empty() && path.is_relative() && *path.begin() != "..";
}

}  // namespace

bool LoadAssetPicture(const std::string& name, PixelPicture& out, std::string& error) {
  if (!StaysInside(name)) {
    error = "it is not inside the assets folder";
    return false;
  }
  const Runtime* runtime = Runtime::Current();
  const std::filesystem::path root = runtime ? runtime->Options().assetsDir : "";
  return out.LoadPng((root / name).string(), &error);
}

}  // namespace Engine
