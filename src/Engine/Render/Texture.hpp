#pragma once
// An RGBA8 image that can be drawn. The texture keeps its pixels in memory and
// uploads them to the renderer on first draw; UpdateRect changes a rectangle
// and only that rectangle is uploaded again. Texel coordinates: x right, y down
// from the top-left corner, rows top first (the order of image files).
//
// With the software renderer a texture drawn at another size than its own is
// kept as a copy at the drawn size (scaling on every draw is slow there), so
// drawing the same texture at the same size is a plain copy.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Texture {
 public:
  // A transparent texture of that size (sizes below 1 become 1).
  Texture(int width, int height);
  // A texture from RGBA8 pixels; pitch is the byte length of one row.
  Texture(int width, int height, const void* rgba, int pitch);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Loads a PNG (or any format SDL2_image reads). Null, with a warning, on failure.
  static std::shared_ptr<Texture> Load(const std::string& path);

  int Width() const;
  int Height() const;
  // The pixels in memory, RGBA8, Width() * 4 bytes a row.
  const std::uint8_t* Pixels() const;
  // Copies w x h RGBA8 pixels (rows pitch bytes apart) to (x, y); the part
  // outside the texture is ignored.
  void UpdateRect(int x, int y, int w, int h, const void* pixels, int pitch);
  // Drawn texels sent to the device so far: a measure of the upload work.
  long long UploadedTexels() const;

  struct Impl;  // the renderer's side (Render/TextureImpl.hpp)
  Impl& Internal() const { return *_impl; }

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
