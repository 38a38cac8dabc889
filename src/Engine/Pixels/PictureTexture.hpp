#pragma once
// A picture as a texture the renderer can draw. Made on first use; after
// that only the rectangles stamps changed are copied into it, and the
// renderer sends on to the device only the part of the texture that changed.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Pixels/PixelPicture.hpp"

namespace Engine {

class Texture;

class PictureTexture {
 public:
  PictureTexture();
  ~PictureTexture();
  PictureTexture(const PictureTexture&) = delete;
  PictureTexture& operator=(const PictureTexture&) = delete;

  void MarkChanged(const PixelRect& rect);
  // The whole picture changed (a new picture).
  void MarkAll();
  // The texture with the picture's current pixels.
  const Texture& Update(const PixelPicture& picture);
  // Pixels copied into the texture by the last Update.
  long long CopiedPixels() const { return _copied; }

 private:
  std::unique_ptr<Texture> _texture;
  std::vector<PixelRect> _changed;
  bool _whole = true;
  long long _copied = 0;
  std::vector<std::uint8_t> _rows;  // RGBA8 staging for one rectangle
};

}  // namespace Engine
