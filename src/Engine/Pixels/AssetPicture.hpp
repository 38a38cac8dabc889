#pragma once
// Reads a picture named by the designer: an image file under the running
// runtime's assets folder, by the one rule for such names (AssetPath): names
// that would leave the folder are refused.
#include <string>

namespace Engine {

class PixelPicture;

// False, with the reason in error, when the name is refused or the file cannot be read.
bool LoadAssetPicture(const std::string& name, PixelPicture& out, std::string& error);

}  // namespace Engine
