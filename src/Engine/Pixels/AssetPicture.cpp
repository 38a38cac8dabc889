/*
 * Resolves the name against the assets folder before any file is opened, so a refused name fails
 * with its own reason and leaves out untouched.
 */
#include "Engine/Pixels/AssetPicture.hpp"

#include "Engine/Data/AssetPath.hpp"
#include "Engine/Pixels/PixelPicture.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {

bool LoadAssetPicture(const std::string& name, PixelPicture& out, std::string& error) {
  const Runtime* runtime = Runtime::Current();
  const auto file = AssetPath::Resolve(runtime ? runtime->Options().assetsDir : "", name);
  if (!file) {
    error = "it is not inside the assets folder";
    return false;
  }
  return out.LoadPng(file->string(), &error);
}

}  // namespace Engine
