/*
 * Keeps an image's RGBA8 pixels in main memory and leaves its drawn copies to Impl. Loading and
 * the pixel constructor both end in UpdateRect, which clips, copies and then marks the changed
 * texels; nothing is sent to a renderer here.
 */
#include "Engine/Render/Texture.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/ImageFileSize.hpp"
#include "Engine/Data/AssetFileCheck.hpp"
#include "Engine/Render/TextureImpl.hpp"

namespace Engine {
namespace {
// The data check opens images as loading does.
const bool registered = AssetFileCheck::SetContentCheck(AssetFile::Image, [](const std::string& path) {
  // The file's size is tested before the image is decoded. An empty string means the image passed.
  if (std::string tooLarge = ImageFileSizeError(path); !tooLarge.empty()) return tooLarge;
  const Sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
  return loaded ? std::string() : std::string(IMG_GetError());
});
}  // namespace

Texture::Texture(int width, int height) : _impl(std::make_unique<Impl>(std::max(width, 1), std::max(height, 1))) {}

Texture::Texture(int width, int height, const void* rgba, int pitch) : Texture(width, height) {
  // With a width or height below 1 nothing is copied, and the texture stays transparent.
  UpdateRect(0, 0, width, height, rgba, pitch);
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  std::string tooLarge = ImageFileSizeError(path);
  Sdl::SurfacePtr loaded(tooLarge.empty() ? IMG_Load(path.c_str()) : nullptr);
  Sdl::SurfacePtr rgba = loaded ? Sdl::ToRgba(loaded.get()) : nullptr;
  // The decoded size is checked as well. If decoding or conversion failed, tooLarge is still empty
  // and SDL's own error is logged.
  if (rgba) tooLarge = ImageSizeError(rgba->w, rgba->h);
  if (!rgba || !tooLarge.empty()) {
    Debug::LogWarning("Cannot load image " + path + ": " + (tooLarge.empty() ? IMG_GetError() : tooLarge));
    return nullptr;
  }
  return std::make_shared<Texture>(rgba->w, rgba->h, rgba->pixels, rgba->pitch);
}

int Texture::Width() const { return _impl->width; }
int Texture::Height() const { return _impl->height; }
const std::uint8_t* Texture::Pixels() const { return _impl->pixels.data(); }

long long Texture::UploadedTexels() const { return _impl->UploadedTexels(); }

void Texture::UpdateRect(int x, int y, int w, int h, const void* pixels, int pitch) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, _impl->width), y1 = std::min(y + h, _impl->height);
  if (x0 >= x1 || y0 >= y1 || !pixels) return;
  const auto* source = static_cast<const std::uint8_t*>(pixels);
  const std::size_t rowBytes = std::size_t(x1 - x0) * 4;
  for (int row = y0; row < y1; ++row) {
    // Skips what was clipped on the left and top: with x = -3 each row is read from 12 bytes in.
    const std::uint8_t* from = source + std::ptrdiff_t(row - y) * pitch + std::ptrdiff_t(x0 - x) * 4;
    std::memcpy(&_impl->pixels[(std::size_t(row) * _impl->width + x0) * 4], from, rowBytes);
  }
  // The rectangle is the clipped one, as uploads index the pixels with it unchecked.
  _impl->MarkDirty({x0, y0, x1 - x0, y1 - y0});
}

}  // namespace Engine
